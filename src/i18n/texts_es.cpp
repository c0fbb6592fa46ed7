// Spanish texts of the catalogue.
#include "i18n/translations.h"

namespace quilvane {

constinit const language_texts texts_es = {
    "Todos los derechos reservados",
    {
        "",  // 0: from the build
        "<font color='#E51B16'>Valor incorrecto</font>",  // 1 Incorrect value
        "Valorar la app  ",  // 2 Rate this app
        "Ajustes ",  // 3 Settings
        "Idioma ",  // 4 Language
        "Condiciones de uso ",  // 5 Terms of Use
        "",  // 6: from the build
        "",  // 7: from the build
        "",  // 8: from the build
        "Ayuda  ",  // 9 Help
        "Nuestras apps  ",  // 10 Our Apps
        "Apariencia  ",  // 11 Appearance
        "Acerca de ",  // 12 About
        "Unidad de ángulo ",  // 13 Unit of angle
        "Calcular ",  // 14 Calculate
        "Número de decimales ",  // 15 Number of decimal places
        "Redondear fracción al más cercano ",  // 16 Round fraction to nearest
        "˚ Grados ",  // 17 ˚ Degrees
        "Radianes ",  // 18 Radians
        "Triángulo rect. ",  // 19 Right Triangle
        "Triángulo ",  // 20 Triangle
        "Altura(h) ",  // 21 Height(h)
        "Base(b) ",  // 22 Base(b)
        "Hipotenusa(H) ",  // 23 Hypotenuse(H)
        "Ángulo α ",  // 24 Angle α
        "Ángulo β ",  // 25 Angle β
        "Ángulo γ ",  // 26 Angle γ
        "Perímetro ",  // 27 Perimeter
        "Área ",  // 28 Area
        "Lado a ",  // 29 Side a
        "Lado b ",  // 30 Side b
        "Lado c ",  // 31 Side c
        "Modo de entrada ",  // 32 Input mode
        "Modo 1 ",  // 33 Mode 1
        "Modo 2 ",  // 34 Mode 2
    },
};

}  // namespace quilvane
