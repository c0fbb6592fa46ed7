// English texts of the catalogue.
#include "i18n/translations.h"

namespace quilvane {

// Holds the English texts as one constant record: the rights line first, then an array in which a
// text's position is its message number. Dropping the row numbered 13 would still compile, but
// "Calculate " would move from 14 to 13 and the last slot would become empty. Slots 0, 6, 7 and 8
// must stay as placeholders to keep the later numbers right. The trailing spaces are part of the
// texts.
constinit const language_texts texts_en = {
    "All rights reserved",
    {
        "",  // 0: from the build
        "<font color='#E51B16'>Incorrect value</font>",  // 1
        "Rate this app  ",  // 2
        "Settings ",  // 3
        "Language ",  // 4
        "Terms of Use ",  // 5
        "",  // 6: from the build
        "",  // 7: from the build
        "",  // 8: from the build
        "Help  ",  // 9
        "Our Apps  ",  // 10
        "Appearance  ",  // 11
        "About ",  // 12
        "Unit of angle ",  // 13
        "Calculate ",  // 14
        "Number of decimal places ",  // 15
        "Round fraction to nearest ",  // 16
        "˚ Degrees ",  // 17
        "Radians ",  // 18
        "Right Triangle ",  // 19
        "Triangle ",  // 20
        "Height(h) ",  // 21
        "Base(b) ",  // 22
        "Hypotenuse(H) ",  // 23
        "Angle α ",  // 24
        "Angle β ",  // 25
        "Angle γ ",  // 26
        "Perimeter ",  // 27
        "Area ",  // 28
        "Side a ",  // 29
        "Side b ",  // 30
        "Side c ",  // 31
        "Input mode ",  // 32
        "Mode 1 ",  // 33
        "Mode 2 ",  // 34
    },
};

}  // namespace quilvane
