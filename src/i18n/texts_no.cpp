// Norwegian (Bokmål) texts of the catalogue.
#include "i18n/translations.h"

namespace quilvane {

constinit const language_texts texts_no = {
    "Alle rettigheter forbeholdt",
    {
        "",  // 0: from the build
        "<font color='#E51B16'>Ugyldig verdi</font>",  // 1 Incorrect value
        "Vurder appen  ",  // 2 Rate this app
        "Innstillinger ",  // 3 Settings
        "Språk ",  // 4 Language
        "Vilkår for bruk ",  // 5 Terms of Use
        "",  // 6: from the build
        "",  // 7: from the build
        "",  // 8: from the build
        "Hjelp  ",  // 9 Help
        "Våre apper  ",  // 10 Our Apps
        "Utseende  ",  // 11 Appearance
        "Om ",  // 12 About
        "Vinkelenhet ",  // 13 Unit of angle
        "Beregn ",  // 14 Calculate
        "Antall desimaler ",  // 15 Number of decimal places
        "Rund av brøk til nærmeste ",  // 16 Round fraction to nearest
        "˚ Grader ",  // 17 ˚ Degrees
        "Radianer ",  // 18 Radians
        "Rettvinklet ",  // 19 Right Triangle
        "Trekant ",  // 20 Triangle
        "Høyde(h) ",  // 21 Height(h)
        "Grunnlinje(b) ",  // 22 Base(b)
        "Hypotenus(H) ",  // 23 Hypotenuse(H)
        "Vinkel α ",  // 24 Angle α
        "Vinkel β ",  // 25 Angle β
        "Vinkel γ ",  // 26 Angle γ
        "Omkrets ",  // 27 Perimeter
        "Areal ",  // 28 Area
        "Side a ",  // 29 Side a
        "Side b ",  // 30 Side b
        "Side c ",  // 31 Side c
        "Inndatamodus ",  // 32 Input mode
        "Modus 1 ",  // 33 Mode 1
        "Modus 2 ",  // 34 Mode 2
    },
};

}  // namespace quilvane
