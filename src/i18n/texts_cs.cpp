// Czech texts of the catalogue.
#include "i18n/translations.h"

namespace quilvane {

constinit const language_texts texts_cs = {
    "Všechna práva vyhrazena",
    {
        "",  // 0: from the build
        "<font color='#E51B16'>Nesprávná hodnota</font>",  // 1 Incorrect value
        "Ohodnoťte aplikaci  ",  // 2 Rate this app
        "Nastavení ",  // 3 Settings
        "Jazyk ",  // 4 Language
        "Podmínky použití ",  // 5 Terms of Use
        "",  // 6: from the build
        "",  // 7: from the build
        "",  // 8: from the build
        "Nápověda  ",  // 9 Help
        "Naše aplikace  ",  // 10 Our Apps
        "Vzhled  ",  // 11 Appearance
        "O aplikaci ",  // 12 About
        "Jednotka úhlu ",  // 13 Unit of angle
        "Vypočítat ",  // 14 Calculate
        "Počet desetinných míst ",  // 15 Number of decimal places
        "Zaokrouhlit zlomek na nejbližší ",  // 16 Round fraction to nearest
        "˚ Stupně ",  // 17 ˚ Degrees
        "Radiány ",  // 18 Radians
        "Pravoúhlý ",  // 19 Right Triangle
        "Trojúhelník ",  // 20 Triangle
        "Výška(h) ",  // 21 Height(h)
        "Základna(b) ",  // 22 Base(b)
        "Přepona(H) ",  // 23 Hypotenuse(H)
        "Úhel α ",  // 24 Angle α
        "Úhel β ",  // 25 Angle β
        "Úhel γ ",  // 26 Angle γ
        "Obvod ",  // 27 Perimeter
        "Obsah ",  // 28 Area
        "Strana a ",  // 29 Side a
        "Strana b ",  // 30 Side b
        "Strana c ",  // 31 Side c
        "Režim zadávání ",  // 32 Input mode
        "Režim 1 ",  // 33 Mode 1
        "Režim 2 ",  // 34 Mode 2
    },
};

}  // namespace quilvane
