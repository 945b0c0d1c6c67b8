#include "desktopcopy.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>

namespace rekenen {

bool copyWholeFile(const QString& source, const QString& destination) {
    if (source.isEmpty() || destination.isEmpty()) return false;

    QFile in(source);
    if (!in.open(QIODevice::ReadOnly) || in.isSequential()) return false;
    const qint64 size = in.size();
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError || bytes.size() != size) return false;
    constexpr QFileDevice::Permissions modeBits =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
        QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
        QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    const QFileDevice::Permissions mode = (in.permissions() & modeBits) | QFileDevice::WriteOwner;
    in.close();

    // QSaveFile writes beside the destination and renames only on commit(); without commit() its
    // temporary file is removed. Direct writing (its fallback for unwritable folders) stays off.
    QSaveFile out(destination);
    if (!out.open(QIODevice::WriteOnly)) return false;
    if (out.write(bytes) != bytes.size()) return false;
    // A folder that keeps no access modes (some removable file systems) still gets the copy.
    static_cast<void>(out.setPermissions(mode));
    return out.commit();
}

} // namespace rekenen
