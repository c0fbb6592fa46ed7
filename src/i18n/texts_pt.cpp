// Portuguese texts of the catalogue.
#include "i18n/translations.h"

namespace quilvane {

constinit const language_texts texts_pt = {
    "Todos os direitos reservados",
    {
        "",  // 0: from the build
        "<font color='#E51B16'>Valor incorreto</font>",  // 1 Incorrect value
        "Avaliar a aplicação  ",  // 2 Rate this app
        "Definições ",  // 3 Settings
        "Idioma ",  // 4 Language
        "Termos de utilização ",  // 5 Terms of Use
        "",  // 6: from the build
        "",  // 7: from the build
        "",  // 8: from the build
        "Ajuda  ",  // 9 Help
        "As nossas aplicações  ",  // 10 Our Apps
        "Aspeto  ",  // 11 Appearance
        "Acerca de ",  // 12 About
        "Unidade de ângulo ",  // 13 Unit of angle
        "Calcular ",  // 14 Calculate
        "Número de casas decimais ",  // 15 Number of decimal places
        "Arredondar fração ao mais próximo ",  // 16 Round fraction to nearest
        "˚ Graus ",  // 17 ˚ Degrees
        "Radianos ",  // 18 Radians
        "Triângulo ret. ",  // 19 Right Triangle
        "Triângulo ",  // 20 Triangle
        "Altura(h) ",  // 21 Height(h)
        "Base(b) ",  // 22 Base(b)
        "Hipotenusa(H) ",  // 23 Hypotenuse(H)
        "Ângulo α ",  // 24 Angle α
        "Ângulo β ",  // 25 Angle β
        "Ângulo γ ",  // 26 Angle γ
        "Perímetro ",  // 27 Perimeter
        "Área ",  // 28 Area
        "Lado a ",  // 29 Side a
        "Lado b ",  // 30 Side b
        "Lado c ",  // 31 Side c
        "Modo de introdução ",  // 32 Input mode
        "Modo 1 ",  // 33 Mode 1
        "Modo 2 ",  // 34 Mode 2
    },
};

}  // namespace quilvane
