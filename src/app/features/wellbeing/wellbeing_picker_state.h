// The check-in editor: the dimension switch, the chips of the dimension, and
// the inline editor of the tapped state with its intensity dial, short note
// and save. A save posts one new mood note and hands the stored note on.
#pragma once

#include "models/mood_entry.h"
#include "models/wellbeing.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <memory>
#include <optional>

namespace zivazivu {

class TodayMoods;

// The dial's value at x in a strip of width w: five equal bars, 1 to 5.
int fromDx(double x, double width);

class WellbeingPickerState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the overlay")
    Q_PROPERTY(zivazivu::TodayMoods* today READ todayMoods CONSTANT)
    Q_PROPERTY(int dimension READ dimension NOTIFY dimensionChanged)
    Q_PROPERTY(int slideDirection READ slideDirection NOTIFY dimensionChanged)
    // {label, glyph} of the three dimensions, in order.
    Q_PROPERTY(QVariantList dimensions READ dimensions NOTIFY dimensionChanged)
    Q_PROPERTY(QString hint READ hint NOTIFY dimensionChanged)
    // The keys of the current dimension's items: the chips' identity.
    Q_PROPERTY(QStringList chipKeys READ chipKeys NOTIFY dimensionChanged)
    // {key, label, glyph, logged, selected, badge} of the same items.
    Q_PROPERTY(QVariantList chips READ chips NOTIFY chipsChanged)
    Q_PROPERTY(bool editorOpen READ editorOpen NOTIFY chipsChanged)
    Q_PROPERTY(QString selectedGlyph READ selectedGlyph NOTIFY chipsChanged)
    Q_PROPERTY(QString editorTitle READ editorTitle NOTIFY chipsChanged)
    Q_PROPERTY(int intensity READ intensity NOTIFY intensityChanged)
    // "Moderate · 3/5".
    Q_PROPERTY(QString valueText READ valueText NOTIFY intensityChanged)
    Q_PROPERTY(QString note READ note WRITE setNote NOTIFY noteChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
public:
    using Saver = std::function<QCoro::Task<MoodEntry>(WellbeingItem, int, QString)>;

    // A null saver posts through MoodApi.
    explicit WellbeingPickerState(TodayMoods& today, Saver saver = {}, QObject* parent = nullptr);
    ~WellbeingPickerState() override;

    static QCoro::Task<MoodEntry> apiSaver(WellbeingItem item, int intensity, QString note);

    TodayMoods* todayMoods() const { return &m_today; }
    int dimension() const { return static_cast<int>(m_dimension); }
    int slideDirection() const { return m_direction; }
    QVariantList dimensions() const;
    QString hint() const;
    QStringList chipKeys() const;
    QVariantList chips() const;
    bool editorOpen() const { return m_selected.has_value(); }
    QString selectedGlyph() const;
    QString editorTitle() const;
    int intensity() const { return m_intensity; }
    QString valueText() const;
    QString note() const { return m_note; }
    void setNote(const QString& note);
    bool saving() const { return m_saving; }

    Q_INVOKABLE void selectDimension(int dimension);
    Q_INVOKABLE void tapChip(const QString& key);
    // A value the dial reported; the current one is ignored.
    Q_INVOKABLE void dialValue(int value);
    Q_INVOKABLE void closeEditor();
    Q_INVOKABLE void save();
    // What the dial reports for a pointer at x in a strip of `width`.
    Q_INVOKABLE static int valueAt(double x, double width) { return fromDx(x, width); }

    QCoro::Task<void> doSave();

Q_SIGNALS:
    void dimensionChanged();
    void chipsChanged();
    void intensityChanged();
    void noteChanged();
    void savingChanged();
    void saved(const zivazivu::MoodEntry& entry);

private:
    void setIntensity(int intensity);
    void setSaving(bool saving);

    TodayMoods& m_today;
    Saver m_saver;
    WellbeingDimension m_dimension = WellbeingDimension::emotional;
    int m_direction = 1;
    std::optional<WellbeingItem> m_selected;
    int m_intensity = 3;
    QString m_note;
    bool m_saving = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace zivazivu
