// Japanese texts of the catalogue.
#include "i18n/translations.h"

namespace quilvane {

constinit const language_texts texts_ja = {
    "無断転載を禁じます",
    {
        "",  // 0: from the build
        "<font color='#E51B16'>誤った値</font>",  // 1 Incorrect value
        "アプリを評価  ",  // 2 Rate this app
        "設定 ",  // 3 Settings
        "言語 ",  // 4 Language
        "利用規約 ",  // 5 Terms of Use
        "",  // 6: from the build
        "",  // 7: from the build
        "",  // 8: from the build
        "ヘルプ  ",  // 9 Help
        "他のアプリ  ",  // 10 Our Apps
        "外観  ",  // 11 Appearance
        "情報 ",  // 12 About
        "角度の単位 ",  // 13 Unit of angle
        "計算 ",  // 14 Calculate
        "小数点以下の桁数 ",  // 15 Number of decimal places
        "分数を最も近い値に丸める ",  // 16 Round fraction to nearest
        "˚ 度 ",  // 17 ˚ Degrees
        "ラジアン ",  // 18 Radians
        "直角三角形 ",  // 19 Right Triangle
        "三角形 ",  // 20 Triangle
        "高さ(h) ",  // 21 Height(h)
        "底辺(b) ",  // 22 Base(b)
        "斜辺(H) ",  // 23 Hypotenuse(H)
        "角α ",  // 24 Angle α
        "角β ",  // 25 Angle β
        "角γ ",  // 26 Angle γ
        "周の長さ ",  // 27 Perimeter
        "面積 ",  // 28 Area
        "辺a ",  // 29 Side a
        "辺b ",  // 30 Side b
        "辺c ",  // 31 Side c
        "入力モード ",  // 32 Input mode
        "モード1 ",  // 33 Mode 1
        "モード2 ",  // 34 Mode 2
    },
};

}  // namespace quilvane
