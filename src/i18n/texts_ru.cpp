// Russian texts of the catalogue.
#include "i18n/translations.h"

namespace quilvane {

constinit const language_texts texts_ru = {
    "All rights reserved",
    {
        "",  // 0: from the build
        "<font color='#E51B16'>Неправильное значение</font>",  // 1 Incorrect value
        "Rate this app  ",  // 2 Rate this app
        "Settings ",  // 3 Settings
        "Language ",  // 4 Language
        "Terms of Use ",  // 5 Terms of Use
        "",  // 6: from the build
        "",  // 7: from the build
        "",  // 8: from the build
        "Help  ",  // 9 Help
        "Our Apps  ",  // 10 Our Apps
        "Appearance  ",  // 11 Appearance
        "About ",  // 12 About
        "Unit of angle ",  // 13 Unit of angle
        "Calculate ",  // 14 Calculate
        "Number of decimal places ",  // 15 Number of decimal places
        "Round fraction to nearest ",  // 16 Round fraction to nearest
        "˚ Degrees ",  // 17 ˚ Degrees
        "Radians ",  // 18 Radians
        "Right Triangle ",  // 19 Right Triangle
        "Triangle ",  // 20 Triangle
        "Height(h) ",  // 21 Height(h)
        "Base(b) ",  // 22 Base(b)
        "Hypotenuse(H) ",  // 23 Hypotenuse(H)
        "Angle α ",  // 24 Angle α
        "Angle β ",  // 25 Angle β
        "Angle γ ",  // 26 Angle γ
        "Perimeter ",  // 27 Perimeter
        "Area ",  // 28 Area
        "Side a ",  // 29 Side a
        "Side b ",  // 30 Side b
        "Side c ",  // 31 Side c
        "Input mode ",  // 32 Input mode
        "Mode 1 ",  // 33 Mode 1
        "Mode 2 ",  // 34 Mode 2
    },
};

}  // namespace quilvane
