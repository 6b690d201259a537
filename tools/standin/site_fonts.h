// The web site's "/fonts/" folder: the Noto files of the scripts Inter
// lacks, served from the fonts installed on this machine. Only the names of
// a fixed list are served, each mapped to an installed file found at start.
#pragma once

#include "standin/router.h"

#include <QHash>
#include <QString>

namespace zivazivu::standin {

class SiteFonts {
public:
    // Looks for the installed files under fontsDir (recursively).
    explicit SiteFonts(const QString& fontsDir);

    // GET /fonts/{folder}/{file}.
    void addRoutes(Router& router) const;

    // Relative path ("cjk/NotoSansJP-Regular.otf") -> installed file.
    const QHash<QString, QString>& files() const { return m_files; }

private:
    QHash<QString, QString> m_files;
};

} // namespace zivazivu::standin
