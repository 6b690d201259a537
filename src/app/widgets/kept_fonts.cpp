#include "widgets/kept_fonts.h"

#include <QCoroTimer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRunnable>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>
#include <QThread>

#include <chrono>
#include <memory>

namespace zivazivu::KeptFonts {
namespace {

const QString kSuffix = QStringLiteral(".fonts");
// QFont::toString() writes sixteen fields or more.
constexpr qsizetype kLeastCommas = 15;

QString fileOf(const QString& name) {
    return folder() + u'/' +
           QString::fromLatin1(
               QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex()) +
           kSuffix;
}

void collect(const QQuickItem& item, QStringList& fonts) {
    if (item.inherits("QQuickText")) {
        const QString font = item.property("font").value<QFont>().toString();
        if (!fonts.contains(font))
            fonts.append(font);
    }
    for (const QQuickItem* child : item.childItems())
        collect(*child, fonts);
}

QList<QFont> readFrom(const QStringList& paths) {
    QList<QFont> fonts;
    QSet<QString> seen;
    for (const QString& path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QString described = QString::fromUtf8(line);
            QFont font;
            // A whole description, as kept: a bare word would read as a family.
            if (fonts.size() >= kMost || described.count(u',') < kLeastCommas ||
                seen.contains(described) || !font.fromString(described))
                continue;
            seen.insert(described);
            fonts.append(font);
        }
    }
    return fonts;
}

// Makes one font's engine on the thread that renders, then asks for the next.
class Preparing : public QRunnable {
public:
    Preparing(QQuickWindow& window, std::shared_ptr<const QList<QFont>> fonts, qsizetype next)
        : m_window(window)
        , m_fonts(std::move(fonts))
        , m_next(next) {}

    void run() override {
        // The height is what a text's first frame asks of its font.
        QFontMetricsF(m_fonts->at(m_next)).height();
        if (m_next + 1 < m_fonts->size())
            m_window.scheduleRenderJob(new Preparing(m_window, m_fonts, m_next + 1),
                                       QQuickWindow::NoStage);
    }

private:
    QQuickWindow& m_window;
    std::shared_ptr<const QList<QFont>> m_fonts;
    qsizetype m_next;
};

} // namespace

QString folder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/zivazivu/fonts");
}

QStringList fontsOf(const QQuickItem& screen) {
    QStringList fonts;
    collect(screen, fonts);
    return fonts;
}

void keep(const QString& name, const QStringList& fonts) {
    if (fonts.isEmpty())
        return;
    const QByteArray text = fonts.join(u'\n').toUtf8();
    const QString path = fileOf(name);
    QFile kept(path);
    if (kept.open(QIODevice::ReadOnly) && kept.readAll() == text)
        return;
    kept.close();
    QSaveFile file(path);
    if (!QDir().mkpath(folder()) || !file.open(QIODevice::WriteOnly))
        return;
    file.write(text);
    file.commit();
}

QList<QFont> read() {
    QStringList paths;
    for (const QFileInfo& list :
         QDir(folder()).entryInfoList({u'*' + kSuffix}, QDir::Files, QDir::Name))
        paths.append(list.filePath());
    return readFrom(paths);
}

QList<QFont> read(const QString& name) {
    return readFrom({fileOf(name)});
}

QCoro::Task<void> prepareHere(QList<QFont> fonts) {
    for (const QFont& font : fonts) {
        QFontMetricsF(font).height();
        co_await QCoro::sleepFor(std::chrono::milliseconds(0));
    }
}

void prepareOn(QQuickWindow& window) {
    auto fonts = std::make_shared<const QList<QFont>>(read());
    if (fonts->isEmpty())
        return;
    // The render thread's first job: the window's first frame made its
    // context, and it waits for the root.
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [&window, fonts] {
            // A window that renders on the GUI thread would make them in
            // the way of its own screens.
            if (QThread::currentThread() != window.thread())
                window.scheduleRenderJob(new Preparing(window, fonts, 0), QQuickWindow::NoStage);
        },
        static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
}

} // namespace zivazivu::KeptFonts
