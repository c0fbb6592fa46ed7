// Turkish words of our own (see i18n/own_words.h).
#include "i18n/own_words_data.h"

namespace quilvane {
namespace {

using enum own_word_id;

// Matches own_word_id values with Turkish text and delivers it as words_tr. Turkish has both a
// dotted and a dotless i, as in "İleri" and "Açık mavi", so the strings are stored in the case
// they are shown in; changing case by English rules would turn "i" into "I" instead of "İ". The
// word "Alan" is the area, and "Alanı temizle" uses it for an input field.
constexpr own_word_entry entries[] = {
    {back, "Geri"},
    {forward, "İleri"},
    {undo, "Geri al"},
    {history, "Geçmiş"},
    {email, "E-posta"},
    {clear_history, "Geçmişi temizle"},
    {hide_results, "Sonuçları gizle"},
    {results, "Sonuçlar"},
    {dark_blue, "Koyu mavi"},
    {light_blue, "Açık mavi"},
    {green, "Yeşil"},
    {orange, "Turuncu"},
    {red, "Kırmızı"},
    {purple, "Mor"},
    {grey, "Gri"},
    {delete_character, "Karakteri sil"},
    {clear_all, "Tümünü temizle"},
    {clear_entry, "Alanı temizle"},
    {decimal_point, "Ondalık nokta"},
    {right_triangle, "Dik üçgen"},
    {hypotenuse, "Hipotenüs"},
    {height, "Yükseklik"},
    {median, "Kenarortay"},
    {angle_bisector, "Açıortay"},
    {inradius, "İç teğet çemberin yarıçapı"},
    {circumradius, "Çevrel çemberin yarıçapı"},
    {type, "Tür"},
    {scalene, "çeşitkenar"},
    {isosceles, "ikizkenar"},
    {equilateral, "eşkenar"},
    {acute, "dar açılı"},
    {right, "dik"},
    {obtuse, "geniş açılı"},
    {kind_separator, ", "},
    {first_triangle, "Birinci üçgen"},
    {second_triangle, "İkinci üçgen"},
    {how_it_was_solved, "Çözüm yolu"},
    {given, "Verilenler"},
    {measures, "Ölçüler"},
    {show_this_triangle, "Bu üçgeni göster"},
    {details, "Ayrıntılar"},
    {details_two_triangles, "Ayrıntılar: iki üçgen"},
    {angle_sum, "Açılar toplamı"},
    {pythagorean_theorem, "Pisagor teoremi"},
    {law_of_sines, "Sinüs teoremi"},
    {law_of_cosines, "Kosinüs teoremi"},
    {area, "Alan"},
    {two_triangles_fit, "İki üçgen uyar"},
    {one_triangle_fits, "Bir üçgen uyar"},
    {no_triangle_fits, "Hiçbir üçgen uymaz"},
    {settings_not_saved, "Ayarlar kaydedilemedi."},
};
// Stops compilation when the function returns false for these rows, so a mistake made while
// editing the translations is met at build time.
static_assert(every_word_once(entries));

}  // namespace

// Needs the array to be a constant with static storage, which entries is, for the compiler to be
// able to initialize the list ahead of run time.
constinit const own_word_list words_tr{entries};

}  // namespace quilvane
