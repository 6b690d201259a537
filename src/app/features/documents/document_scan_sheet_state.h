// The pages of one paper document before they become one PDF: photos from
// the gallery (there is no camera here), in the order the user gives them,
// each turned a quarter at a time or dropped. Rows keep their id while they
// move, so a thumbnail keeps its decoded picture.
#pragma once

#include "integrations/picked_payload.h"

#include <QAbstractListModel>
#include <QCoroTask>
#include <QList>
#include <QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>

namespace zivazivu {

class DocumentScanSheetState : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // A picker is open: the source button does nothing meanwhile.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    enum Role { PageIdRole = Qt::UserRole + 1, SourceRole, TurnsRole };
    using Pick = std::function<QCoro::Task<QList<PickedPayload>>()>;

    explicit DocumentScanSheetState(QObject* parent = nullptr);
    DocumentScanSheetState(Pick pick, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_pages.size()); }
    bool busy() const { return m_busy; }

    // Each opening starts with no page, on the gallery; nothing picked there
    // closes the sheet (dismissed).
    Q_INVOKABLE void start();
    Q_INVOKABLE void addFromGallery();
    Q_INVOKABLE void remove(int position);
    // step -1 moves the page earlier, +1 later; nothing past either end.
    Q_INVOKABLE void move(int position, int step);
    // A quarter turn anticlockwise.
    Q_INVOKABLE void rotate(int position);
    // With at least one page: finished, the pages ready in pages().
    Q_INVOKABLE void finish();

    // In their order, each turned as shown; a page turned back to where it
    // started is the picked file itself.
    QList<PickedPayload> pages() const;

Q_SIGNALS:
    void countChanged();
    void busyChanged();
    void dismissed();
    void finished();

private:
    struct Page {
        quint64 id;
        PickedPayload payload;
        QUrl source;
        int turns = 0;
    };

    QCoro::Task<void> pick(bool closeOnNothing);
    void setBusy(bool busy);

    Pick m_pick;
    QList<Page> m_pages;
    quint64 m_nextId = 1;
    bool m_busy = false;
};

} // namespace zivazivu
