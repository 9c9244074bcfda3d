#include "tests/reliability/support.h"

#include <QtGlobal>

namespace reliability {

namespace {

QStringList *recorded = nullptr;
QtMessageHandler previousHandler = nullptr;

void recordingHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("does not support raise()")) ||
        message.contains(QLatin1String("does not support grabbing the keyboard")))
        return;
    if (type != QtDebugMsg && type != QtInfoMsg)
        recorded->append(message);
    previousHandler(type, context, message);
}

} // namespace

qint64 setting(const char *name, qint64 fallback)
{
    bool ok = false;
    const qint64 value = qEnvironmentVariable(name).toLongLong(&ok);
    return ok ? value : fallback;
}

void recordWarnings(QStringList *warnings)
{
    recorded = warnings;
    if (!previousHandler)
        previousHandler = qInstallMessageHandler(recordingHandler);
}

} // namespace reliability
