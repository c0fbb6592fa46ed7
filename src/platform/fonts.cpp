#include "platform/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

#include <cmath>

#include "platform/pictogram.h"
#include "platform/qt/qt_font.h"

// The resource initialiser lives in the global namespace; calling it keeps
// the embedded fonts linked into every program of the static library.
static void init_font_resources()
{
    Q_INIT_RESOURCE(quilvane_fonts);
}

namespace platform {

namespace {

struct font_state {
    bool tried = false;
    bool ok = false;
    std::string helvetica = "TeX Gyre Heros";
    std::string pictograms = "DejaVu Sans";
};

font_state& fonts()
{
    static font_state state;
    return state;
}

// Registers one embedded file; the first family it brings, or "" when it failed.
QString add(const char* resource)
{
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(resource));
    if (id < 0)
        return {};
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.front();
}

}  // namespace

bool load_fonts()
{
    font_state& state = fonts();
    if (state.tried)
        return state.ok;
    if (!QGuiApplication::instance())
        return false;
    state.tried = true;
    init_font_resources();
    const QString heros = add(":/fonts/texgyreheros-regular.otf");
    const QString heros_bold = add(":/fonts/texgyreheros-bold.otf");
    const QString dejavu = add(":/fonts/DejaVuSans.ttf");
    const QString dejavu_bold = add(":/fonts/DejaVuSans-Bold.ttf");
    state.ok = !heros.isEmpty() && !heros_bold.isEmpty() && !dejavu.isEmpty() && !dejavu_bold.isEmpty();
    if (!heros.isEmpty())
        state.helvetica = heros.toStdString();
    if (!dejavu.isEmpty())
        state.pictograms = dejavu.toStdString();
    // HTML of the web view names faces too; let Qt find ours for them.
    QFont::insertSubstitution(QStringLiteral("Helvetica"), QString::fromStdString(state.helvetica));
    for (const char* face : {"Webdings", "Wingdings", "Wingdings 2", "Wingdings 3", "MS Reference Specialty"})
        QFont::insertSubstitution(QString::fromLatin1(face), QString::fromStdString(state.pictograms));
    return state.ok;
}

std::string family_for_face(const std::string& face)
{
    if (face == "Helvetica")
        return fonts().helvetica;
    if (is_pictogram_face(face))
        return fonts().pictograms;
    return face;
}

text_format complete(const text_format& format)
{
    text_format base;
    base.face = "Helvetica";
    base.size = 12;
    base.colour = 0x000000;
    base.align = text_align::left;
    base.bold = false;
    return base.merged(format);
}

QFont qt_font(const text_format& format)
{
    const text_format f = complete(format);
    QFont font(QString::fromStdString(family_for_face(*f.face)));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(*f.size))));
    font.setBold(*f.bold);
    return font;
}

Qt::Alignment qt_align(text_align align)
{
    switch (align) {
    case text_align::left: return Qt::AlignLeft;
    case text_align::centre: return Qt::AlignHCenter;
    case text_align::right: return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

QColor qt_colour(std::uint32_t rgb) { return QColor(QRgb(rgb & 0xffffffu)); }

}  // namespace platform
