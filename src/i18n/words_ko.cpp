// Korean words of our own (see i18n/own_words.h).
#include "i18n/own_words_data.h"

namespace quilvane {
namespace {

using enum own_word_id;

// Maps own_word_id values to Korean strings and makes them available as words_ko. The triangle
// kinds are full nouns ending in 삼각형, which leaves right and right_triangle with the same text,
// 직각삼각형. They remain two rows because the ids differ; changing one does not change the other.
constexpr own_word_entry entries[] = {
    {back, "뒤로"},
    {forward, "앞으로"},
    {undo, "실행 취소"},
    {history, "기록"},
    {email, "이메일"},
    {clear_history, "기록 삭제"},
    {hide_results, "결과 숨기기"},
    {results, "결과"},
    {dark_blue, "남색"},
    {light_blue, "하늘색"},
    {green, "초록색"},
    {orange, "주황색"},
    {red, "빨간색"},
    {purple, "보라색"},
    {grey, "회색"},
    {delete_character, "한 글자 삭제"},
    {clear_all, "모두 지우기"},
    {clear_entry, "입력란 지우기"},
    {decimal_point, "소수점"},
    {right_triangle, "직각삼각형"},
    {hypotenuse, "빗변"},
    {height, "높이"},
    {median, "중선"},
    {angle_bisector, "각의 이등분선"},
    {inradius, "내접원의 반지름"},
    {circumradius, "외접원의 반지름"},
    {type, "종류"},
    {scalene, "부등변삼각형"},
    {isosceles, "이등변삼각형"},
    {equilateral, "정삼각형"},
    {acute, "예각삼각형"},
    {right, "직각삼각형"},
    {obtuse, "둔각삼각형"},
    {kind_separator, ", "},
    {first_triangle, "첫 번째 삼각형"},
    {second_triangle, "두 번째 삼각형"},
    {how_it_was_solved, "풀이 과정"},
    {given, "주어진 값"},
    {measures, "측정값"},
    {show_this_triangle, "이 삼각형 보기"},
    {details, "세부 정보"},
    {details_two_triangles, "세부 정보: 삼각형 2개"},
    {angle_sum, "내각의 합"},
    {pythagorean_theorem, "피타고라스 정리"},
    {law_of_sines, "사인법칙"},
    {law_of_cosines, "코사인법칙"},
    {area, "넓이"},
    {two_triangles_fit, "삼각형 2개가 가능"},
    {one_triangle_fits, "삼각형 1개가 가능"},
    {no_triangle_fits, "가능한 삼각형 없음"},
    {settings_not_saved, "설정을 저장할 수 없습니다."},
};
// A failed check is a compile error, so no test run is needed to notice that an edited table
// breaks the rule.
static_assert(every_word_once(entries));

}  // namespace

// The array decays to no loose pointer and length here: it is named whole, so the number of rows
// never has to be written by hand.
constinit const own_word_list words_ko{entries};

}  // namespace quilvane
