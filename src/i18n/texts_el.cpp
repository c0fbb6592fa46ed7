// Greek texts of the catalogue.
#include "i18n/translations.h"

namespace quilvane {

constinit const language_texts texts_el = {
    "Με την επιφύλαξη παντός δικαιώματος",
    {
        "",  // 0: from the build
        "<font color='#E51B16'>Εσφαλμένη τιμή</font>",  // 1 Incorrect value
        "Αξιολογήστε την εφαρμογή  ",  // 2 Rate this app
        "Ρυθμίσεις ",  // 3 Settings
        "Γλώσσα ",  // 4 Language
        "Όροι χρήσης ",  // 5 Terms of Use
        "",  // 6: from the build
        "",  // 7: from the build
        "",  // 8: from the build
        "Βοήθεια  ",  // 9 Help
        "Οι εφαρμογές μας  ",  // 10 Our Apps
        "Εμφάνιση  ",  // 11 Appearance
        "Πληροφορίες ",  // 12 About
        "Μονάδα γωνίας ",  // 13 Unit of angle
        "Υπολογισμός ",  // 14 Calculate
        "Δεκαδικά ψηφία ",  // 15 Number of decimal places
        "Στρογγυλοποίηση κλάσματος στο πλησιέστερο ",  // 16 Round fraction to nearest
        "˚ Μοίρες ",  // 17 ˚ Degrees
        "Ακτίνια ",  // 18 Radians
        "Ορθογ. τρίγ. ",  // 19 Right Triangle
        "Τρίγωνο ",  // 20 Triangle
        "Ύψος(h) ",  // 21 Height(h)
        "Βάση(b) ",  // 22 Base(b)
        "Υποτείνουσα ",  // 23 Hypotenuse(H)
        "Γωνία α ",  // 24 Angle α
        "Γωνία β ",  // 25 Angle β
        "Γωνία γ ",  // 26 Angle γ
        "Περίμετρος ",  // 27 Perimeter
        "Εμβαδόν ",  // 28 Area
        "Πλευρά a ",  // 29 Side a
        "Πλευρά b ",  // 30 Side b
        "Πλευρά c ",  // 31 Side c
        "Λειτουργία εισαγωγής ",  // 32 Input mode
        "Λειτουργία 1 ",  // 33 Mode 1
        "Λειτουργία 2 ",  // 34 Mode 2
    },
};

}  // namespace quilvane
