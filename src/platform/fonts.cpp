#include "platform/fonts.h"

#include <QByteArray>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QRawFont>
#include <QResource>
#include <QStringList>

#include <fontconfig/fontconfig.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include "platform/font_coverage.h"
#include "platform/font_renaming.h"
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

// The embedded Helvetica-like family is "Quilvane Heros" (as long as the
// original's name), the copy of DejaVu Sans for the texts in scripts it
// lacks "Quilvane DV": the build renames both (platform/CMakeLists.txt).
// The system's CJK face (Debian fonts-wqy-microhei), likewise, when it is installed.
constexpr const char* cjk_file = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr const char* cjk_family = "WenQuanYi Micro Hei";
constexpr const char* cjk_family_name = "Quilvane CJK Hei v1";

// The Helvetica-like face and the pictograms' DejaVu are registered at
// start; the fallback copy of DejaVu and the CJK face only once a text
// needs them (most screens in most languages never do), and the fallback's
// bold face only once a bold text draws in it.
struct font_state {
    bool tried = false;
    bool ok = false;
    bool fallback_tried = false;
    bool fallback_bold_tried = false;
    bool cjk_tried = false;
    std::string helvetica = "TeX Gyre Heros";
    std::string pictograms = "DejaVu Sans";
    std::string fallback = "DejaVu Sans";
    std::string cjk;  // "" when the system has no CJK face
    std::unique_ptr<QFile> cjk_mapping;  // holds the face's mapped bytes
    // The bytes each face was registered from, for its cmap: the program's
    // own, the CJK face's mapping, or a copy that Qt shares.
    QByteArray helvetica_bytes;
    QByteArray fallback_bytes;
    QByteArray cjk_bytes;
};

font_state& fonts()
{
    static font_state state;
    return state;
}

// The Helvetica-like face's line metrics (OS/2 win and hhea) reach 1.148 em
// above the baseline, where Helvetica's reach about 0.78: laid out with them,
// every text would sit a third of an em too low in its box. Its typographic
// metrics (0.784 / 0.216) match Helvetica, so the embedded copy is told to
// use those (the OS/2 USE_TYPO_METRICS bit). It is also renamed, same
// length, so that a system copy of the face cannot stand in for it. The
// same goes for the copy of DejaVu Sans that draws Cyrillic texts. The
// build does both to the copies it embeds (tools/rename_font.cpp); the
// system's CJK face is changed here, in a private mapping of its file.
void use_typographic_metrics(char* bytes, qsizetype size, const char* family, const char* renamed)
{
    platform::use_typographic_metrics(std::span<char>(bytes, static_cast<std::size_t>(size)), family, renamed);
}

QString registered(const QByteArray& font, QByteArray* kept = nullptr)
{
    const int id = QFontDatabase::addApplicationFontFromData(font);
    if (id < 0)
        return {};
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty())
        return {};
    if (kept)
        *kept = font;
    return families.front();
}

// With a family and its new name, the copy is laid out with its typographic metrics.
QString add(const char* file_name, const char* family = nullptr, const char* renamed = nullptr,
            QByteArray* kept = nullptr)
{
    QFile file(QString::fromLatin1(file_name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray font = file.readAll();
    if (family && renamed)
        use_typographic_metrics(font.data(), font.size(), family, renamed);
    return registered(font, kept);
}

// An embedded font as it is, read in place: the resources are stored
// uncompressed, so Qt is handed the program's own bytes and no copy.
QString add_in_place(const char* resource_name, QByteArray* kept = nullptr)
{
    const QResource resource(QString::fromLatin1(resource_name));
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return add(resource_name, nullptr, nullptr, kept);
    return registered(QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                              static_cast<qsizetype>(resource.size())),
                      kept);
}

// Whether the system has a face of this family at this weight, upright and
// of normal width. Qt draws such a family from the system's file even when
// a copy of the same name is registered too, so the copy would only cost its
// character and language sets being computed at every start.
bool system_has(const char* family, int weight)
{
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern, FC_WEIGHT, weight);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddInteger(pattern, FC_WIDTH, FC_WIDTH_NORMAL);
    FcPatternAddBool(pattern, FC_OUTLINE, FcTrue);
    FcObjectSet* file = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* found = FcFontList(nullptr, pattern, file);
    const bool has = found && found->nfont > 0;
    if (found)
        FcFontSetDestroy(found);
    FcObjectSetDestroy(file);
    FcPatternDestroy(pattern);
    return has;
}

// The pictograms' DejaVu Sans: the system's where it has it, else the embedded copy.
QString add_unless_installed(const char* resource_name, int weight)
{
    if (system_has("DejaVu Sans", weight))
        return QStringLiteral("DejaVu Sans");
    return add_in_place(resource_name);
}

// The copy of DejaVu Sans laid out like the Helvetica-like face, for texts
// mostly in another script and for characters that face lacks.
void load_fallback()
{
    font_state& state = fonts();
    if (state.fallback_tried || !state.tried)
        return;
    state.fallback_tried = true;
    const QString fallback = add_in_place(":/fonts/quilvane-dv.ttf", &state.fallback_bytes);
    state.ok = state.ok && !fallback.isEmpty();
    if (!fallback.isEmpty())
        state.fallback = fallback.toStdString();
}

// Its bold face: without it Qt would embolden the regular one, which looks
// different. Registering a face drops Qt's font cache, so it is done before
// the text that needs it is laid out, never after.
void load_fallback_bold()
{
    load_fallback();
    font_state& state = fonts();
    if (state.fallback_bold_tried || !state.fallback_tried)
        return;
    state.fallback_bold_tried = true;
    state.ok = state.ok && !add_in_place(":/fonts/quilvane-dv-bold.ttf").isEmpty();
}

// Not one of ours: without it, Qt finds what the system has for CJK.
void load_cjk()
{
    font_state& state = fonts();
    if (state.cjk_tried || !state.tried)
        return;
    state.cjk_tried = true;
    // 5 MB, of which a text needs a few glyphs: mapped, not read, and changed
    // in a private copy of the few pages the renaming touches. The mapping
    // lives as long as its file object, so for the whole run.
    auto file = std::make_unique<QFile>(QString::fromLatin1(cjk_file));
    if (!file->open(QIODevice::ReadOnly))
        return;
    uchar* mapped = file->map(0, file->size(), QFileDevice::MapPrivateOption);
    if (!mapped) {
        state.cjk = add(cjk_file, cjk_family, cjk_family_name, &state.cjk_bytes).toStdString();
        return;
    }
    const QByteArray font = QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), file->size());
    use_typographic_metrics(reinterpret_cast<char*>(mapped), file->size(), cjk_family, cjk_family_name);
    state.cjk = registered(font, &state.cjk_bytes).toStdString();
    state.cjk_mapping = std::move(file);
}

// Han, kana, Hangul and the CJK punctuation and full-width forms.
bool is_cjk(uint c)
{
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xA960 && c <= 0xA97F) ||
           (c >= 0xAC00 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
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
    const QString heros = add_in_place(":/fonts/quilvane-heros-regular.otf", &state.helvetica_bytes);
    const QString heros_bold = add_in_place(":/fonts/quilvane-heros-bold.otf");
    // The pictograms keep DejaVu's own metrics, which centre them in their buttons.
    const QString dejavu = add_unless_installed(":/fonts/DejaVuSans.ttf", FC_WEIGHT_REGULAR);
    const QString dejavu_bold = add_unless_installed(":/fonts/DejaVuSans-Bold.ttf", FC_WEIGHT_BOLD);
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

std::string helvetica_fallback_family()
{
    // Whoever asks for it by name may draw it in either weight.
    load_fallback_bold();
    return fonts().fallback;
}

std::string text_rendering_signature()
{
    QFile face(QString::fromLatin1(cjk_file));
    if (!QGuiApplication::instance() || !face.open(QIODevice::ReadOnly))
        return {};
    // FNV-1a, 64 bits: enough to tell one release of the face from another.
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : face.read(4096)) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return std::string(qVersion()) + " " + QGuiApplication::platformName().toStdString() + " " +
           std::to_string(face.size()) + ":" + QByteArray::number(static_cast<qulonglong>(hash), 16).toStdString();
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
    // Hinting snaps the dot of an "i" onto its stem at some sizes (13, 14,
    // 16, 18 px): "Settlngs". The Helvetica-like face is a CFF font, whose
    // hinting is vertical only already, so only unhinted outlines keep it.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont qt_font(const text_format& format, const QString& text)
{
    // A CJK text drawn in any face may take its glyphs from the CJK face.
    for (const uint c : text.toUcs4())
        if (is_cjk(c)) {
            load_cjk();
            break;
        }
    QFont font = qt_font(format);
    if (*complete(format).face == "Helvetica") {
        const QStringList families = helvetica_families_for(text);
        ready_for(families, font.bold());
        font.setFamilies(families);
    }
    return font;
}

namespace {

// The faces a Helvetica text may draw in, with the characters each has:
// from the face's own cmap, or (a system face that stood in for one that
// did not load) as Qt's engine for it tells.
struct text_face {
    QString family;
    font_coverage coverage;
    QRawFont drawn;
};

text_face face_of(const std::string& family, const QByteArray& bytes)
{
    text_face face{QString::fromStdString(family),
                   font_coverage(std::span<const char>(bytes.constData(), static_cast<std::size_t>(bytes.size()))),
                   QRawFont()};
    if (!face.coverage.valid()) {
        QFont font(face.family);
        font.setPixelSize(20);
        face.drawn = QRawFont::fromFont(font);
    }
    return face;
}

bool covers(const text_face& face, const std::vector<uint>& characters)
{
    if (face.family.isEmpty() || (!face.coverage.valid() && !face.drawn.isValid()))
        return false;
    for (const uint c : characters)
        if (face.coverage.valid() ? !face.coverage.has(c) : !face.drawn.supportsCharacter(c))
            return false;
    return true;
}

// The three faces a Helvetica text may draw in, each registered and looked
// up when first consulted.
enum face_slot {
    helvetica_slot,
    fallback_slot,
    cjk_slot
};

const text_face& face_in(face_slot slot)
{
    if (slot == fallback_slot)
        load_fallback();
    else if (slot == cjk_slot)
        load_cjk();
    const font_state& state = fonts();
    // Looked up once per family: a screen build asks for every caption.
    static std::string cached[3];
    static text_face faces[3];
    const std::string* names[3] = {&state.helvetica, &state.fallback, &state.cjk};
    const QByteArray* bytes[3] = {&state.helvetica_bytes, &state.fallback_bytes, &state.cjk_bytes};
    const bool looked_up = faces[slot].coverage.valid() || faces[slot].drawn.isValid();
    if (cached[slot] != *names[slot] || (!names[slot]->empty() && !looked_up)) {
        faces[slot] = names[slot]->empty() ? text_face{} : face_of(*names[slot], *bytes[slot]);
        cached[slot] = *names[slot];
    }
    return faces[slot];
}

// Whether a part of a text draws bold: by its own weight, else by the document's.
bool bold_in(const QTextFragment& fragment, bool bold_by_default)
{
    if (!fragment.isValid())
        return false;
    const QTextCharFormat format = fragment.charFormat();
    return format.hasProperty(QTextFormat::FontWeight) ? format.fontWeight() > QFont::Normal : bold_by_default;
}

}  // namespace

QStringList helvetica_families_for(const QString& text)
{
    const font_state& state = fonts();

    std::vector<uint> characters;
    int latin = 0;
    int other = 0;
    bool ideographic = false;
    for (const uint c : text.toUcs4()) {
        if (QChar::isSpace(c) || QChar::category(c) == QChar::Other_Control)
            continue;
        characters.push_back(c);
        ideographic = ideographic || is_cjk(c);
        if (QChar::isLetter(c))
            (QChar::script(c) == QChar::Script_Latin ? latin : other) += 1;
    }
    // One face draws the whole text, so that its glyphs share one baseline
    // and one design: CJK in the CJK face, a text mostly in another script
    // (Greek, Cyrillic) in DejaVu, Latin in the Helvetica-like face; where
    // that face lacks a character, the first of them that has them all.
    std::vector<face_slot> order;
    if (ideographic)
        order = {cjk_slot, fallback_slot, helvetica_slot};
    else if (other > latin)
        order = {fallback_slot, cjk_slot, helvetica_slot};
    else
        order = {helvetica_slot, fallback_slot, cjk_slot};
    for (const face_slot slot : order)
        if (const text_face& face = face_in(slot); covers(face, characters))
            return {face.family};
    // None has every character: Qt takes each missing glyph from the next face.
    QStringList families;
    for (const face_slot slot : order)
        if (const text_face& face = face_in(slot); !face.family.isEmpty())
            families.append(face.family);
    if (families.isEmpty())
        families.append(QString::fromStdString(state.helvetica));
    return families;
}

void ready_for(const QStringList& families, bool bold)
{
    const font_state& state = fonts();
    if (bold && state.fallback_tried && families.contains(QString::fromStdString(state.fallback)))
        load_fallback_bold();
}

bool draws_bold(const QTextDocument& document)
{
    const bool bold_by_default = document.defaultFont().weight() > QFont::Normal;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (bold_in(it.fragment(), bold_by_default))
                return true;
    return false;
}

void set_families_on(QTextDocument& document, QTextBlock first, const QTextBlock& end, const QStringList& families,
                     const std::function<bool(const QStringList& named)>& takes_face)
{
    std::vector<std::pair<int, int>> parts;  // collected first: merging splits fragments
    const bool bold_by_default = document.defaultFont().weight() > QFont::Normal;
    bool bold = false;
    for (QTextBlock block = std::move(first); block.isValid() && block != end; block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid() && takes_face(fragment.charFormat().fontFamilies().toStringList())) {
                parts.emplace_back(fragment.position(), fragment.position() + fragment.length());
                bold = bold || bold_in(fragment, bold_by_default);
            }
        }
    ready_for(families, bold);
    QTextCharFormat face;
    face.setFontFamilies(families);
    for (const auto& [from, to] : parts) {
        QTextCursor part(&document);
        part.setPosition(from);
        part.setPosition(to, QTextCursor::KeepAnchor);
        part.mergeCharFormat(face);
    }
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
