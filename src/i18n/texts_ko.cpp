// Korean texts of the catalogue.
#include "i18n/translations.h"

namespace quilvane {

constinit const language_texts texts_ko = {
    "모든 권리 보유",
    {
        "",  // 0: from the build
        "<font color='#E51B16'>잘못된 값</font>",  // 1 Incorrect value
        "앱 평가하기  ",  // 2 Rate this app
        "설정 ",  // 3 Settings
        "언어 ",  // 4 Language
        "이용 약관 ",  // 5 Terms of Use
        "",  // 6: from the build
        "",  // 7: from the build
        "",  // 8: from the build
        "도움말  ",  // 9 Help
        "다른 앱  ",  // 10 Our Apps
        "테마  ",  // 11 Appearance
        "정보 ",  // 12 About
        "각도 단위 ",  // 13 Unit of angle
        "계산 ",  // 14 Calculate
        "소수 자릿수 ",  // 15 Number of decimal places
        "분수를 가장 가까운 값으로 반올림 ",  // 16 Round fraction to nearest
        "˚ 도 ",  // 17 ˚ Degrees
        "라디안 ",  // 18 Radians
        "직각삼각형 ",  // 19 Right Triangle
        "삼각형 ",  // 20 Triangle
        "높이(h) ",  // 21 Height(h)
        "밑변(b) ",  // 22 Base(b)
        "빗변(H) ",  // 23 Hypotenuse(H)
        "각 α ",  // 24 Angle α
        "각 β ",  // 25 Angle β
        "각 γ ",  // 26 Angle γ
        "둘레 ",  // 27 Perimeter
        "넓이 ",  // 28 Area
        "변 a ",  // 29 Side a
        "변 b ",  // 30 Side b
        "변 c ",  // 31 Side c
        "입력 모드 ",  // 32 Input mode
        "모드 1 ",  // 33 Mode 1
        "모드 2 ",  // 34 Mode 2
    },
};

}  // namespace quilvane
