// Russian texts of the catalogue.
#include "i18n/translations.h"

namespace quilvane {

constinit const language_texts texts_ru = {
    "Все права защищены",
    {
        "",  // 0: from the build
        "<font color='#E51B16'>Неправильное значение</font>",  // 1 Incorrect value
        "Оцените приложение  ",  // 2 Rate this app
        "Настройки ",  // 3 Settings
        "Язык ",  // 4 Language
        "Условия использования ",  // 5 Terms of Use
        "",  // 6: from the build
        "",  // 7: from the build
        "",  // 8: from the build
        "Справка  ",  // 9 Help
        "Наши приложения  ",  // 10 Our Apps
        "Оформление  ",  // 11 Appearance
        "О приложении ",  // 12 About
        "Единицы измерения углов ",  // 13 Unit of angle
        "Вычислить ",  // 14 Calculate
        "Знаков после запятой ",  // 15 Number of decimal places
        "Округлить дробь до ближайшего ",  // 16 Round fraction to nearest
        "˚ Градусы ",  // 17 ˚ Degrees
        "Радианы ",  // 18 Radians
        "Прямоуг. ",  // 19 Right Triangle
        "Треугольник ",  // 20 Triangle
        "Высота(h) ",  // 21 Height(h)
        "Основание ",  // 22 Base(b)
        "Гипотенуза ",  // 23 Hypotenuse(H)
        "Угол α ",  // 24 Angle α
        "Угол β ",  // 25 Angle β
        "Угол γ ",  // 26 Angle γ
        "Периметр ",  // 27 Perimeter
        "Площадь ",  // 28 Area
        "Сторона a ",  // 29 Side a
        "Сторона b ",  // 30 Side b
        "Сторона c ",  // 31 Side c
        "Режим ввода ",  // 32 Input mode
        "Режим 1 ",  // 33 Mode 1
        "Режим 2 ",  // 34 Mode 2
    },
};

}  // namespace quilvane
