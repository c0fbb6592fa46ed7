// Russian words of our own (see i18n/own_words.h).
#include "i18n/own_words_data.h"

namespace quilvane {
namespace {

using enum own_word_id;

// Ties own_word_id values to Russian text and offers the result as words_ru. The letter ё is
// written out, as in "Вперёд", "Зелёный" and "Очистить всё", and replacing it with е would make
// the last one read as "все". The kinds are masculine adjectives that agree with "треугольник",
// and light_blue is "Голубой", a colour name of its own in Russian.
constexpr own_word_entry entries[] = {
    {back, "Назад"},
    {forward, "Вперёд"},
    {undo, "Отменить"},
    {history, "История"},
    {email, "Эл. почта"},
    {clear_history, "Очистить историю"},
    {hide_results, "Скрыть результаты"},
    {results, "Результаты"},
    {dark_blue, "Тёмно-синий"},
    {light_blue, "Голубой"},
    {green, "Зелёный"},
    {orange, "Оранжевый"},
    {red, "Красный"},
    {purple, "Фиолетовый"},
    {grey, "Серый"},
    {delete_character, "Удалить символ"},
    {clear_all, "Очистить всё"},
    {clear_entry, "Очистить поле"},
    {decimal_point, "Десятичная точка"},
    {right_triangle, "Прямоугольный треугольник"},
    {hypotenuse, "Гипотенуза"},
    {height, "Высота"},
    {median, "Медиана"},
    {angle_bisector, "Биссектриса"},
    {inradius, "Радиус вписанной окружности"},
    {circumradius, "Радиус описанной окружности"},
    {type, "Вид"},
    {scalene, "разносторонний"},
    {isosceles, "равнобедренный"},
    {equilateral, "равносторонний"},
    {acute, "остроугольный"},
    {right, "прямоугольный"},
    {obtuse, "тупоугольный"},
    {kind_separator, ", "},
    {first_triangle, "Первый треугольник"},
    {second_triangle, "Второй треугольник"},
    {how_it_was_solved, "Ход решения"},
    {given, "Дано"},
    {measures, "Параметры"},
    {show_this_triangle, "Показать этот треугольник"},
    {details, "Подробности"},
    {details_two_triangles, "Подробности: два треугольника"},
    {angle_sum, "Сумма углов"},
    {pythagorean_theorem, "Теорема Пифагора"},
    {law_of_sines, "Теорема синусов"},
    {law_of_cosines, "Теорема косинусов"},
    {area, "Площадь"},
    {two_triangles_fit, "Подходят два треугольника"},
    {one_triangle_fits, "Подходит один треугольник"},
    {no_triangle_fits, "Ни один треугольник не подходит"},
    {settings_not_saved, "Не удалось сохранить настройки."},
};
// The whole table is available to the compiler because its rows are constants, so the function can
// go through them here and reject the build if it returns false.
static_assert(every_word_once(entries));

}  // namespace

// No code has to run to fill the list before main begins, so reading it from another static
// object's constructor does not depend on the order in which source files are initialized.
constinit const own_word_list words_ru{entries};

}  // namespace quilvane
