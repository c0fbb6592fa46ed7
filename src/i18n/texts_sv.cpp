// Swedish texts of the catalogue.
#include "i18n/translations.h"

namespace quilvane {

constinit const language_texts texts_sv = {
    "Alla rättigheter förbehållna",
    {
        "",  // 0: from the build
        "<font color='#E51B16'>Felaktigt värde</font>",  // 1 Incorrect value
        "Betygsätt appen  ",  // 2 Rate this app
        "Inställningar ",  // 3 Settings
        "Språk ",  // 4 Language
        "Användarvillkor ",  // 5 Terms of Use
        "",  // 6: from the build
        "",  // 7: from the build
        "",  // 8: from the build
        "Hjälp  ",  // 9 Help
        "Våra appar  ",  // 10 Our Apps
        "Utseende  ",  // 11 Appearance
        "Om ",  // 12 About
        "Vinkelenhet ",  // 13 Unit of angle
        "Beräkna ",  // 14 Calculate
        "Antal decimaler ",  // 15 Number of decimal places
        "Avrunda bråk till närmaste ",  // 16 Round fraction to nearest
        "˚ Grader ",  // 17 ˚ Degrees
        "Radianer ",  // 18 Radians
        "Rätvinklig ",  // 19 Right Triangle
        "Triangel ",  // 20 Triangle
        "Höjd(h) ",  // 21 Height(h)
        "Bas(b) ",  // 22 Base(b)
        "Hypotenusa(H) ",  // 23 Hypotenuse(H)
        "Vinkel α ",  // 24 Angle α
        "Vinkel β ",  // 25 Angle β
        "Vinkel γ ",  // 26 Angle γ
        "Omkrets ",  // 27 Perimeter
        "Area ",  // 28 Area
        "Sida a ",  // 29 Side a
        "Sida b ",  // 30 Side b
        "Sida c ",  // 31 Side c
        "Inmatningsläge ",  // 32 Input mode
        "Läge 1 ",  // 33 Mode 1
        "Läge 2 ",  // 34 Mode 2
    },
};

}  // namespace quilvane
