// French texts of the catalogue.
#include "i18n/translations.h"

namespace quilvane {

constinit const language_texts texts_fr = {
    "Tous droits réservés",
    {
        "",  // 0: from the build
        "<font color='#E51B16' size=\"14\">Valeur incorrecte</font>",  // 1 Incorrect value
        "Évaluer l'application  ",  // 2 Rate this app
        "Réglages ",  // 3 Settings
        "Langue ",  // 4 Language
        "Conditions d'utilisation ",  // 5 Terms of Use
        "",  // 6: from the build
        "",  // 7: from the build
        "",  // 8: from the build
        "Aide  ",  // 9 Help
        "Nos applications  ",  // 10 Our Apps
        "Apparence  ",  // 11 Appearance
        "À propos ",  // 12 About
        "Unité d'angle ",  // 13 Unit of angle
        "Calculer ",  // 14 Calculate
        "Nombre de décimales ",  // 15 Number of decimal places
        "Arrondir la fraction au plus proche ",  // 16 Round fraction to nearest
        "˚ Degrés ",  // 17 ˚ Degrees
        "Radians ",  // 18 Radians
        "Triangle rect. ",  // 19 Right Triangle
        "Triangle ",  // 20 Triangle
        "Hauteur(h) ",  // 21 Height(h)
        "Base(b) ",  // 22 Base(b)
        "Hypoténuse(H) ",  // 23 Hypotenuse(H)
        "Angle α ",  // 24 Angle α
        "Angle β ",  // 25 Angle β
        "Angle γ ",  // 26 Angle γ
        "Périmètre ",  // 27 Perimeter
        "Aire ",  // 28 Area
        "Côté a ",  // 29 Side a
        "Côté b ",  // 30 Side b
        "Côté c ",  // 31 Side c
        "Mode de saisie ",  // 32 Input mode
        "Mode 1 ",  // 33 Mode 1
        "Mode 2 ",  // 34 Mode 2
    },
};

}  // namespace quilvane
