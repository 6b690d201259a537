/*
 * Hands the composer its dictation: create() asks the installed factory, and builds a stand-alone
 * object when none is set. That object records nothing, and its start() ends in the error phase
 * with a message.
 */
#include "features/shell/dictation.h"

#include "l10n/t.h"

namespace zivazivu {
namespace {

// No recorder on this build: starting says so.
class UnavailableDictation final : public Dictation {
public:
    Phase phase() const override { return m_phase; }
    double level() const override { return 0; }
    QString errorMessage() const override { return m_error; }

    QCoro::Task<void> start() override {
        m_phase = Phase::Error;
        m_error = T()->dcNuSAPututPorni();
        Q_EMIT changed();
        co_return;
    }
    QCoro::Task<QString> stop() override { co_return QString(); }
    void cancel() override {}

private:
    Phase m_phase = Phase::Idle;
    QString m_error;
};

Dictation::Factory& factory() {
    // Constructed at the first call, so setFactory() works even during static initialisation.
    static Dictation::Factory f;
    return f;
}

} // namespace

std::unique_ptr<Dictation> Dictation::create() {
    if (factory())
        return factory()();
    return std::make_unique<UnavailableDictation>();
}

void Dictation::setFactory(Factory f) {
    factory() = std::move(f);
}

} // namespace zivazivu

#include "moc_dictation.cpp"
