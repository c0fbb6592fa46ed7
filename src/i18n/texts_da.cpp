// Danish texts of the catalogue.
#include "i18n/translations.h"

namespace quilvane {

constinit const language_texts texts_da = {
    "Alle rettigheder forbeholdes",
    {
        "",  // 0: from the build
        "<font color='#E51B16'>Forkert værdi</font>",  // 1 Incorrect value
        "Bedøm appen  ",  // 2 Rate this app
        "Indstillinger ",  // 3 Settings
        "Sprog ",  // 4 Language
        "Brugsvilkår ",  // 5 Terms of Use
        "",  // 6: from the build
        "",  // 7: from the build
        "",  // 8: from the build
        "Hjælp  ",  // 9 Help
        "Vores apps  ",  // 10 Our Apps
        "Udseende  ",  // 11 Appearance
        "Om ",  // 12 About
        "Vinkelenhed ",  // 13 Unit of angle
        "Beregn ",  // 14 Calculate
        "Antal decimaler ",  // 15 Number of decimal places
        "Afrund brøk til nærmeste ",  // 16 Round fraction to nearest
        "˚ Grader ",  // 17 ˚ Degrees
        "Radianer ",  // 18 Radians
        "Retvinklet ",  // 19 Right Triangle
        "Trekant ",  // 20 Triangle
        "Højde(h) ",  // 21 Height(h)
        "Grundlinje(b) ",  // 22 Base(b)
        "Hypotenuse(H) ",  // 23 Hypotenuse(H)
        "Vinkel α ",  // 24 Angle α
        "Vinkel β ",  // 25 Angle β
        "Vinkel γ ",  // 26 Angle γ
        "Omkreds ",  // 27 Perimeter
        "Areal ",  // 28 Area
        "Side a ",  // 29 Side a
        "Side b ",  // 30 Side b
        "Side c ",  // 31 Side c
        "Indtastningstilstand ",  // 32 Input mode
        "Tilstand 1 ",  // 33 Mode 1
        "Tilstand 2 ",  // 34 Mode 2
    },
};

}  // namespace quilvane
