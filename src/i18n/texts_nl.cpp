// Dutch texts of the catalogue.
#include "i18n/translations.h"

namespace quilvane {

constinit const language_texts texts_nl = {
    "Alle rechten voorbehouden",
    {
        "",  // 0: from the build
        "<font color='#E51B16'>Incorrecte waarde</font>",  // 1 Incorrect value
        "Beoordeel deze app  ",  // 2 Rate this app
        "Instellingen ",  // 3 Settings
        "Taal ",  // 4 Language
        "Gebruiksvoorwaarden ",  // 5 Terms of Use
        "",  // 6: from the build
        "",  // 7: from the build
        "",  // 8: from the build
        "Help  ",  // 9 Help
        "Onze apps  ",  // 10 Our Apps
        "Weergave  ",  // 11 Appearance
        "Over ",  // 12 About
        "Hoekeenheid ",  // 13 Unit of angle
        "Bereken ",  // 14 Calculate
        "Aantal decimalen ",  // 15 Number of decimal places
        "Breuk afronden op dichtstbijzijnde ",  // 16 Round fraction to nearest
        "˚ Graden ",  // 17 ˚ Degrees
        "Radialen ",  // 18 Radians
        "Rechthoekig ",  // 19 Right Triangle
        "Driehoek ",  // 20 Triangle
        "Hoogte(h) ",  // 21 Height(h)
        "Basis(b) ",  // 22 Base(b)
        "Schuine zijde ",  // 23 Hypotenuse(H)
        "Hoek α ",  // 24 Angle α
        "Hoek β ",  // 25 Angle β
        "Hoek γ ",  // 26 Angle γ
        "Omtrek ",  // 27 Perimeter
        "Oppervlakte ",  // 28 Area
        "Zijde a ",  // 29 Side a
        "Zijde b ",  // 30 Side b
        "Zijde c ",  // 31 Side c
        "Invoermodus ",  // 32 Input mode
        "Modus 1 ",  // 33 Mode 1
        "Modus 2 ",  // 34 Mode 2
    },
};

}  // namespace quilvane
