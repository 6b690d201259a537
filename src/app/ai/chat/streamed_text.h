// The text of an answer while it streams, as the lines already laid out,
// kept in blocks that do not change, and the live rest after them: a delta
// makes its text edit lay out only the rest, not the whole answer again.
// Once the answer is complete the rest is the whole text again, in one
// piece that can be selected at once.
#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <vector>

class QQuickTextDocument;
class QTextDocument;

namespace zivazivu {

class StreamedText : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY restChanged)
    Q_PROPERTY(bool streaming READ streaming WRITE setStreaming NOTIFY restChanged)
    // What the live text edit shows: the text after the settled blocks.
    Q_PROPERTY(QString rest READ rest NOTIFY restChanged)
    // The live text edit's document and width, read once it is laid out.
    Q_PROPERTY(QQuickTextDocument* live MEMBER m_live)
    Q_PROPERTY(double liveWidth MEMBER m_liveWidth)
public:
    enum Role { TextRole = Qt::UserRole + 1 };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString text() const { return m_text; }
    void setText(const QString& text);
    bool streaming() const { return m_streaming; }
    void setStreaming(bool streaming);
    QString rest() const;

    // The live text edit laid its lines out again: they settle at the next
    // turn of the event loop, outside its layout.
    Q_INVOKABLE void laidOut();
    // Settles the lines of `live` (the rest, laid out `width` wide) before
    // its last two; a width other than the settled blocks' joins them to
    // the rest again, as they would break their lines anew.
    void settle(const QTextDocument& live, double width);

Q_SIGNALS:
    void restChanged();

private:
    void unsettle();

    QString m_text;
    bool m_streaming = false;
    // How much of the text the blocks hold, with the breaks between them.
    qsizetype m_settled = 0;
    double m_width = 0;
    std::vector<QString> m_blocks;
    QQuickTextDocument* m_live = nullptr;
    double m_liveWidth = 0;
    bool m_settling = false;
};

} // namespace zivazivu
