// Simplified Chinese texts of the catalogue.
#include "i18n/translations.h"

namespace quilvane {

constinit const language_texts texts_zh = {
    "保留所有权利",
    {
        "",  // 0: from the build
        "<font color='#E51B16'>无效的值</font>",  // 1 Incorrect value
        "为此应用评分  ",  // 2 Rate this app
        "设置 ",  // 3 Settings
        "语言 ",  // 4 Language
        "使用条款 ",  // 5 Terms of Use
        "",  // 6: from the build
        "",  // 7: from the build
        "",  // 8: from the build
        "帮助  ",  // 9 Help
        "我们的应用  ",  // 10 Our Apps
        "外观  ",  // 11 Appearance
        "关于 ",  // 12 About
        "角度单位 ",  // 13 Unit of angle
        "计算 ",  // 14 Calculate
        "小数位数 ",  // 15 Number of decimal places
        "将分数舍入到最接近的值 ",  // 16 Round fraction to nearest
        "˚ 度 ",  // 17 ˚ Degrees
        "弧度 ",  // 18 Radians
        "直角三角形 ",  // 19 Right Triangle
        "三角形 ",  // 20 Triangle
        "高(h) ",  // 21 Height(h)
        "底边(b) ",  // 22 Base(b)
        "斜边(H) ",  // 23 Hypotenuse(H)
        "角α ",  // 24 Angle α
        "角β ",  // 25 Angle β
        "角γ ",  // 26 Angle γ
        "周长 ",  // 27 Perimeter
        "面积 ",  // 28 Area
        "边a ",  // 29 Side a
        "边b ",  // 30 Side b
        "边c ",  // 31 Side c
        "输入模式 ",  // 32 Input mode
        "模式1 ",  // 33 Mode 1
        "模式2 ",  // 34 Mode 2
    },
};

}  // namespace quilvane
