#include "bench/process_use.h"

#include "driver/driver.h"

#include <QFile>

#include <malloc.h>
#include <unistd.h>

namespace varnel::bench {
namespace {

constexpr double kibibytesPerMebibyte = 1024;
constexpr double bytesPerMebibyte = 1024 * kibibytesPerMebibyte;
/// Fields of /proc/PID/stat after the program's name: 14 and 15 of the whole line.
constexpr int userTimeField = 11;
constexpr int kernelTimeField = 12;

QByteArray procFile(pid_t process, const char* name) {
    QFile file(QString("/proc/%1/%2").arg(process).arg(name));
    if (!file.open(QFile::ReadOnly))
        throw DriverError("Cannot read " + file.fileName());
    return file.readAll();
}

} // namespace

double residentMebibytes(pid_t process) {
    for (const QByteArray& line : procFile(process, "status").split('\n'))
        if (line.startsWith("VmRSS:")) // "VmRSS:     123456 kB"
            return line.mid(6).trimmed().split(' ').first().toDouble() / kibibytesPerMebibyte;
    throw DriverError(QString("Process %1 reports no resident set").arg(process));
}

double heapInUseMebibytes() {
    // Every arena's chunks in use, and the large blocks that were mapped on their own.
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / bytesPerMebibyte;
}

double processorSeconds(pid_t process) {
    // The name may hold spaces and parentheses, so the fields are counted from its last ')'.
    const QByteArray stat = procFile(process, "stat");
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    if (fields.size() <= kernelTimeField)
        throw DriverError(QString("Process %1 reports no processor time").arg(process));
    const double ticks = fields[userTimeField].toDouble() + fields[kernelTimeField].toDouble();
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

} // namespace varnel::bench
