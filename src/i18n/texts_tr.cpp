// Turkish texts of the catalogue.
#include "i18n/translations.h"

namespace quilvane {

constinit const language_texts texts_tr = {
    "Tüm hakları saklıdır",
    {
        "",  // 0: from the build
        "<font color='#E51B16'>Yanlış değer</font>",  // 1 Incorrect value
        "Uygulamayı değerlendir  ",  // 2 Rate this app
        "Ayarlar ",  // 3 Settings
        "Dil ",  // 4 Language
        "Kullanım Koşulları ",  // 5 Terms of Use
        "",  // 6: from the build
        "",  // 7: from the build
        "",  // 8: from the build
        "Yardım  ",  // 9 Help
        "Uygulamalarımız  ",  // 10 Our Apps
        "Görünüm  ",  // 11 Appearance
        "Hakkında ",  // 12 About
        "Açı birimi ",  // 13 Unit of angle
        "Hesapla ",  // 14 Calculate
        "Ondalık basamak sayısı ",  // 15 Number of decimal places
        "Kesri en yakına yuvarla ",  // 16 Round fraction to nearest
        "˚ Derece ",  // 17 ˚ Degrees
        "Radyan ",  // 18 Radians
        "Dik üçgen ",  // 19 Right Triangle
        "Üçgen ",  // 20 Triangle
        "Yükseklik(h) ",  // 21 Height(h)
        "Taban(b) ",  // 22 Base(b)
        "Hipotenüs(H) ",  // 23 Hypotenuse(H)
        "Açı α ",  // 24 Angle α
        "Açı β ",  // 25 Angle β
        "Açı γ ",  // 26 Angle γ
        "Çevre ",  // 27 Perimeter
        "Alan ",  // 28 Area
        "Kenar a ",  // 29 Side a
        "Kenar b ",  // 30 Side b
        "Kenar c ",  // 31 Side c
        "Giriş modu ",  // 32 Input mode
        "Mod 1 ",  // 33 Mode 1
        "Mod 2 ",  // 34 Mode 2
    },
};

}  // namespace quilvane
