// Polish texts of the catalogue.
#include "i18n/translations.h"

namespace quilvane {

constinit const language_texts texts_pl = {
    "Wszelkie prawa zastrzeżone",
    {
        "",  // 0: from the build
        "<font color='#E51B16'>Nieprawidłowa wartość</font>",  // 1 Incorrect value
        "Oceń aplikację  ",  // 2 Rate this app
        "Ustawienia ",  // 3 Settings
        "Język ",  // 4 Language
        "Warunki korzystania ",  // 5 Terms of Use
        "",  // 6: from the build
        "",  // 7: from the build
        "",  // 8: from the build
        "Pomoc  ",  // 9 Help
        "Nasze aplikacje  ",  // 10 Our Apps
        "Wygląd  ",  // 11 Appearance
        "O aplikacji ",  // 12 About
        "Jednostka kąta ",  // 13 Unit of angle
        "Oblicz ",  // 14 Calculate
        "Liczba miejsc po przecinku ",  // 15 Number of decimal places
        "Zaokrąglij ułamek do najbliższego ",  // 16 Round fraction to nearest
        "˚ Stopnie ",  // 17 ˚ Degrees
        "Radiany ",  // 18 Radians
        "Prostokątny ",  // 19 Right Triangle
        "Trójkąt ",  // 20 Triangle
        "Wysokość(h) ",  // 21 Height(h)
        "Podstawa(b) ",  // 22 Base(b)
        "Przeciwpr.(H) ",  // 23 Hypotenuse(H)
        "Kąt α ",  // 24 Angle α
        "Kąt β ",  // 25 Angle β
        "Kąt γ ",  // 26 Angle γ
        "Obwód ",  // 27 Perimeter
        "Pole ",  // 28 Area
        "Bok a ",  // 29 Side a
        "Bok b ",  // 30 Side b
        "Bok c ",  // 31 Side c
        "Tryb wprowadzania ",  // 32 Input mode
        "Tryb 1 ",  // 33 Mode 1
        "Tryb 2 ",  // 34 Mode 2
    },
};

}  // namespace quilvane
