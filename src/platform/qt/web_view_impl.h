#pragma once
// Internal to the platform: the web view's Qt side, a text browser that
// renders the document and reaches for nothing outside it.

#include <QImage>
#include <QTextBrowser>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/stage.h"
#include "platform/web_view.h"

namespace platform {

// Follows no link and loads no image, style sheet or file the document
// names: only the drawings handed over with the document.
class closed_browser : public QTextBrowser {
public:
    closed_browser();
    QVariant loadResource(int type, const QUrl& name) override;
    std::map<QString, QImage> images;
};

struct web_view::impl {
    // Made on first use (a document loaded, the view put on a stage): the
    // app starts without one, since nothing shows the panel at start.
    std::unique_ptr<closed_browser> browser;
    closed_browser& made();
    std::string html;
    // A document loaded while the view is off the stage waits unread until
    // something needs it (putting the view on, its text, a screen reader):
    // after "=" the fields view shows and nothing reads the panel.
    bool unread = false;
    closed_browser& read();  // the browser, holding the document last loaded
    void read_again();  // the document is to be read anew: now when the view is shown, else when needed
    std::string name, field;
    std::string accessible_name;
    unsigned accessible_id = 0;  // the QAccessible::Id of its interface, once asked for
    stage* on = nullptr;
    rect viewport;
    double text_size = 0;
    // A scroll bar only for a text that does not fit: the document's closing
    // blank lines alone never make one.
    void fit_scroll_bars();
    std::function<void(const std::string&)> link_handler;
};

}  // namespace platform
