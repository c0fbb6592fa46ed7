// Italian texts of the catalogue.
#include "i18n/translations.h"

namespace quilvane {

constinit const language_texts texts_it = {
    "Tutti i diritti riservati",
    {
        "",  // 0: from the build
        "<font color='#E51B16'>Valore non corretto</font>",  // 1 Incorrect value
        "Valuta l'app  ",  // 2 Rate this app
        "Impostazioni ",  // 3 Settings
        "Lingua ",  // 4 Language
        "Condizioni d'uso ",  // 5 Terms of Use
        "",  // 6: from the build
        "",  // 7: from the build
        "",  // 8: from the build
        "Aiuto  ",  // 9 Help
        "Le nostre app  ",  // 10 Our Apps
        "Aspetto  ",  // 11 Appearance
        "Info ",  // 12 About
        "Unità degli angoli ",  // 13 Unit of angle
        "Calcola ",  // 14 Calculate
        "Numero di decimali ",  // 15 Number of decimal places
        "Arrotonda la frazione al più vicino ",  // 16 Round fraction to nearest
        "˚ Gradi ",  // 17 ˚ Degrees
        "Radianti ",  // 18 Radians
        "Triangolo rett. ",  // 19 Right Triangle
        "Triangolo ",  // 20 Triangle
        "Altezza(h) ",  // 21 Height(h)
        "Base(b) ",  // 22 Base(b)
        "Ipotenusa(H) ",  // 23 Hypotenuse(H)
        "Angolo α ",  // 24 Angle α
        "Angolo β ",  // 25 Angle β
        "Angolo γ ",  // 26 Angle γ
        "Perimetro ",  // 27 Perimeter
        "Area ",  // 28 Area
        "Lato a ",  // 29 Side a
        "Lato b ",  // 30 Side b
        "Lato c ",  // 31 Side c
        "Modalità di inserimento ",  // 32 Input mode
        "Modalità 1 ",  // 33 Mode 1
        "Modalità 2 ",  // 34 Mode 2
    },
};

}  // namespace quilvane
