// Key presses on the window: Ctrl+R turns the surface, every other key goes
// to the app's handler in the app's terms; and synthetic presses for tools
// and tests, delivered through the same Qt event path.

#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>

#include "platform/qt/stage_impl.h"
#include "platform/qt/surface_view.h"
#include "platform/stage.h"

namespace platform {

namespace {

key_press translated(const QKeyEvent& event)
{
    key_press k;
    const Qt::KeyboardModifiers mods = event.modifiers();
    k.shift = mods & Qt::ShiftModifier;
    k.control = mods & Qt::ControlModifier;
    k.alt = mods & Qt::AltModifier;
    k.meta = mods & Qt::MetaModifier;
    switch (event.key()) {
    case Qt::Key_Backspace: k.code = key_press::key::backspace; break;
    case Qt::Key_Delete: k.code = key_press::key::del; break;
    case Qt::Key_Escape: k.code = key_press::key::escape; break;
    case Qt::Key_Return:
    case Qt::Key_Enter: k.code = key_press::key::enter; break;
    case Qt::Key_Tab: k.code = k.shift ? key_press::key::backtab : key_press::key::tab; break;
    case Qt::Key_Backtab: k.code = key_press::key::backtab; break;
    default:
        if (!event.text().isEmpty() && event.text().at(0).isPrint()) {
            k.code = key_press::key::character;
            k.text = event.text().toStdString();
        }
        break;
    }
    return k;
}

}  // namespace

bool stage::impl::key_pressed(const QKeyEvent& event)
{
    if (event.key() == Qt::Key_R && (event.modifiers() & Qt::ControlModifier)) {
        owner->turn();
        return true;
    }
    bool used = false;
    if (key_handler) {
        const std::function<bool(const key_press&)> handler = key_handler;  // it may replace itself
        used = handler(translated(event));
    }
    if (!used)
        used = focus_key(event);
    settle();
    return used;
}

void stage::attach_keys(std::function<bool(const key_press&)> handler) { impl_->key_handler = std::move(handler); }
void stage::detach_keys() { impl_->key_handler = nullptr; }

bool stage::press_key(const std::string& sequence)
{
    const QString text = QString::fromStdString(sequence);
    int key = 0;
    Qt::KeyboardModifiers mods;
    const QKeySequence parsed = QKeySequence::fromString(text, QKeySequence::PortableText);
    if (parsed.count() == 1 && parsed[0].key() != Qt::Key_unknown) {
        key = parsed[0].key();
        mods = parsed[0].keyboardModifiers();
    } else if (text.size() == 1 && text.at(0).isPrint()) {
        // A lone "," or "+" is a separator to the sequence parser, yet still one key.
        key = text.at(0).toUpper().unicode();
    }
    if (key == 0)
        return false;

    QString typed;
    const bool command_modifier = mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (key >= 0x20 && key <= 0x7e && !command_modifier) {
        const QChar c(key);
        typed = (mods & Qt::ShiftModifier) ? QString(c) : QString(c.toLower());
    }
    // Qt reports Shift+Tab as Backtab, as a keyboard does.
    if (key == Qt::Key_Tab && (mods & Qt::ShiftModifier))
        key = Qt::Key_Backtab;

    QKeyEvent press(QEvent::KeyPress, key, mods, typed);
    QCoreApplication::sendEvent(impl_->view, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, typed);
    QCoreApplication::sendEvent(impl_->view, &release);
    return true;
}

}  // namespace platform
