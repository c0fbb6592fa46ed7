// German texts of the catalogue.
#include "i18n/translations.h"

namespace quilvane {

constinit const language_texts texts_de = {
    "Alle Rechte vorbehalten",
    {
        "",  // 0: from the build
        "<font color='#E51B16'>Falscher Wert</font>",  // 1 Incorrect value
        "App bewerten  ",  // 2 Rate this app
        "Einstellungen ",  // 3 Settings
        "Sprache ",  // 4 Language
        "Nutzungsbedingungen ",  // 5 Terms of Use
        "",  // 6: from the build
        "",  // 7: from the build
        "",  // 8: from the build
        "Hilfe  ",  // 9 Help
        "Unsere Apps  ",  // 10 Our Apps
        "Darstellung  ",  // 11 Appearance
        "Info ",  // 12 About
        "Winkeleinheit ",  // 13 Unit of angle
        "Berechnen ",  // 14 Calculate
        "Anzahl Nachkommastellen ",  // 15 Number of decimal places
        "Bruch runden auf den nächsten ",  // 16 Round fraction to nearest
        "˚ Grad ",  // 17 ˚ Degrees
        "Bogenmaß ",  // 18 Radians
        "Rechtwinklig ",  // 19 Right Triangle
        "Dreieck ",  // 20 Triangle
        "Höhe(h) ",  // 21 Height(h)
        "Basis(b) ",  // 22 Base(b)
        "Hypotenuse(H) ",  // 23 Hypotenuse(H)
        "Winkel α ",  // 24 Angle α
        "Winkel β ",  // 25 Angle β
        "Winkel γ ",  // 26 Angle γ
        "Umfang ",  // 27 Perimeter
        "Fläche ",  // 28 Area
        "Seite a ",  // 29 Side a
        "Seite b ",  // 30 Side b
        "Seite c ",  // 31 Side c
        "Eingabemodus ",  // 32 Input mode
        "Modus 1 ",  // 33 Mode 1
        "Modus 2 ",  // 34 Mode 2
    },
};

}  // namespace quilvane
