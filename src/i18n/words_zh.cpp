// Chinese words of our own (see i18n/own_words.h).
#include "i18n/own_words_data.h"

namespace quilvane {
namespace {

using enum own_word_id;

// Assigns simplified Chinese text to own_word_id values and exports it as words_zh. kind_separator
// is the Chinese list comma "、" without a space, and the colon in details_two_triangles is full
// width. The kinds are complete nouns, so right and right_triangle both read 直角三角形.
constexpr own_word_entry entries[] = {
    {back, "后退"},
    {forward, "前进"},
    {undo, "撤销"},
    {history, "历史记录"},
    {email, "电子邮件"},
    {clear_history, "清除历史记录"},
    {hide_results, "隐藏结果"},
    {results, "结果"},
    {dark_blue, "深蓝色"},
    {light_blue, "浅蓝色"},
    {green, "绿色"},
    {orange, "橙色"},
    {red, "红色"},
    {purple, "紫色"},
    {grey, "灰色"},
    {delete_character, "删除字符"},
    {clear_all, "全部清除"},
    {clear_entry, "清除当前栏"},
    {decimal_point, "小数点"},
    {right_triangle, "直角三角形"},
    {hypotenuse, "斜边"},
    {height, "高"},
    {median, "中线"},
    {angle_bisector, "角平分线"},
    {inradius, "内切圆半径"},
    {circumradius, "外接圆半径"},
    {type, "类型"},
    {scalene, "不等边三角形"},
    {isosceles, "等腰三角形"},
    {equilateral, "等边三角形"},
    {acute, "锐角三角形"},
    {right, "直角三角形"},
    {obtuse, "钝角三角形"},
    {kind_separator, "、"},
    {first_triangle, "第一个三角形"},
    {second_triangle, "第二个三角形"},
    {how_it_was_solved, "解题过程"},
    {given, "已知"},
    {measures, "各项数值"},
    {show_this_triangle, "显示此三角形"},
    {details, "详细信息"},
    {details_two_triangles, "详细信息：两个三角形"},
    {angle_sum, "内角和"},
    {pythagorean_theorem, "勾股定理"},
    {law_of_sines, "正弦定理"},
    {law_of_cosines, "余弦定理"},
    {area, "面积"},
    {two_triangles_fit, "可构成两个三角形"},
    {one_triangle_fits, "可构成一个三角形"},
    {no_triangle_fits, "无法构成三角形"},
    {settings_not_saved, "无法保存设置。"},
};
// Takes the array itself as argument, so rows added later are covered without any change to this
// line.
static_assert(every_word_once(entries));

}  // namespace

// Only this object is meant to be named from outside; the rows are reached through it, which
// leaves the array free to change in size without affecting users of words_zh.
constinit const own_word_list words_zh{entries};

}  // namespace quilvane
