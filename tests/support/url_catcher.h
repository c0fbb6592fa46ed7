#pragma once
// Stands in for the desktop's mail program and browser: while it lives, every
// address QDesktopServices is asked to open for its schemes lands here (a
// closed browser's setSource slot takes the URL), and nothing is launched.

#include <QDesktopServices>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/qt/web_view_impl.h"

namespace quilvane::testing {

class url_catcher {
public:
    explicit url_catcher(std::initializer_list<const char*> schemes = {"http", "https", "mailto", "file", "calc",
                                                                       "javascript", "smb", "tel"})
    {
        for (const char* s : schemes) {
            schemes_.push_back(QString::fromLatin1(s));
            QDesktopServices::setUrlHandler(schemes_.back(), &browser_, "setSource");
        }
    }
    ~url_catcher()
    {
        for (const QString& s : schemes_)
            QDesktopServices::unsetUrlHandler(s);
    }
    url_catcher(const url_catcher&) = delete;
    url_catcher& operator=(const url_catcher&) = delete;

    bool caught() const { return !browser_.source().isEmpty(); }
    QUrl url() const { return browser_.source(); }
    std::string encoded() const { return browser_.source().toEncoded().toStdString(); }
    // A query item as the mail program reads it: percent-decoded UTF-8.
    std::string item(const char* key) const
    {
        return QUrlQuery(browser_.source()).queryItemValue(QString::fromLatin1(key), QUrl::FullyDecoded).toStdString();
    }

private:
    platform::closed_browser browser_;
    std::vector<QString> schemes_;
};

}  // namespace quilvane::testing
