// Finnish texts of the catalogue.
#include "i18n/translations.h"

namespace quilvane {

constinit const language_texts texts_fi = {
    "Kaikki oikeudet pidätetään",
    {
        "",  // 0: from the build
        "<font color='#E51B16'>Virheellinen arvo</font>",  // 1 Incorrect value
        "Arvioi sovellus  ",  // 2 Rate this app
        "Asetukset ",  // 3 Settings
        "Kieli ",  // 4 Language
        "Käyttöehdot ",  // 5 Terms of Use
        "",  // 6: from the build
        "",  // 7: from the build
        "",  // 8: from the build
        "Ohje  ",  // 9 Help
        "Sovelluksemme  ",  // 10 Our Apps
        "Ulkoasu  ",  // 11 Appearance
        "Tietoja ",  // 12 About
        "Kulmayksikkö ",  // 13 Unit of angle
        "Laske ",  // 14 Calculate
        "Desimaalien määrä ",  // 15 Number of decimal places
        "Pyöristä murtoluku lähimpään ",  // 16 Round fraction to nearest
        "˚ Asteet ",  // 17 ˚ Degrees
        "Radiaanit ",  // 18 Radians
        "Suorakulm. ",  // 19 Right Triangle
        "Kolmio ",  // 20 Triangle
        "Korkeus(h) ",  // 21 Height(h)
        "Kanta(b) ",  // 22 Base(b)
        "Hypotenuusa ",  // 23 Hypotenuse(H)
        "Kulma α ",  // 24 Angle α
        "Kulma β ",  // 25 Angle β
        "Kulma γ ",  // 26 Angle γ
        "Piiri ",  // 27 Perimeter
        "Pinta-ala ",  // 28 Area
        "Sivu a ",  // 29 Side a
        "Sivu b ",  // 30 Side b
        "Sivu c ",  // 31 Side c
        "Syöttötila ",  // 32 Input mode
        "Tila 1 ",  // 33 Mode 1
        "Tila 2 ",  // 34 Mode 2
    },
};

}  // namespace quilvane
