#include "IniFile.h"

#include "DiskWrite.h"

#include <QByteArrayList>
#include <QFile>
#include <QSaveFile>

namespace {
// A line without its line end ('\n', and a '\r' before it).
QByteArray content(const QByteArray& line) { return line.endsWith('\r') ? line.chopped(1) : line; }

// The name of a "[section]" line, or nothing for any other line.
std::optional<QByteArray> sectionName(const QByteArray& line) {
  const QByteArray text = content(line).trimmed();
  if (!text.startsWith('[')) return std::nullopt;
  const qsizetype close = text.indexOf(']');
  if (close < 0) return std::nullopt;
  return text.mid(1, close - 1).trimmed();
}

bool isComment(const QByteArray& text) { return text.startsWith(';') || text.startsWith('#'); }

// Where the key's line and its section lie in `lines`.
struct Place {
  qsizetype section = -1;  // the section's "[...]" line
  qsizetype end = -1;      // the first line after the section
  qsizetype key = -1;      // the key's line
};

Place find(const QByteArrayList& lines, const QByteArray& section, const QByteArray& key) {
  Place place;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const auto name = sectionName(lines[i]);
    if (place.section >= 0) {
      if (name) {
        place.end = i;
        return place;
      }
      const QByteArray text = content(lines[i]).trimmed();
      const qsizetype equals = text.indexOf('=');
      if (place.key < 0 && equals > 0 && !isComment(text) &&
          text.left(equals).trimmed().compare(key, Qt::CaseInsensitive) == 0)
        place.key = i;
    } else if (name && name->compare(section, Qt::CaseInsensitive) == 0) {
      place.section = i;
    }
  }
  place.end = lines.size();
  return place;
}

std::optional<QByteArray> readAll(const QString& file) {
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly)) return std::nullopt;
  return in.readAll();
}
}  // namespace

std::optional<QString> ReadIniValue(const QString& file, const QString& section, const QString& key) {
  const auto data = readAll(file);
  if (!data) return std::nullopt;
  const QByteArrayList lines = data->split('\n');
  const Place place = find(lines, section.toUtf8(), key.toUtf8());
  if (place.key < 0) return std::nullopt;
  const QByteArray text = content(lines[place.key]);
  return QString::fromUtf8(text.mid(text.indexOf('=') + 1).trimmed());
}

bool WriteIniValue(const QString& file, const QString& section, const QString& key, const QString& value) {
  const QByteArray data = readAll(file).value_or(QByteArray());
  // A file that ends its lines with "\r\n" gets that for its new lines too.
  const QByteArray lineEnd = data.contains("\r\n") ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
  QByteArrayList lines = data.split('\n');
  // split() gives a last, empty part after the final line end; it is no line of its own.
  const bool endsWithLineEnd = data.isEmpty() || data.endsWith('\n');
  if (endsWithLineEnd) lines.removeLast();

  const Place place = find(lines, section.toUtf8(), key.toUtf8());
  const QByteArray carriageReturn = lineEnd.size() == 2 ? QByteArrayLiteral("\r") : QByteArray();
  if (place.key >= 0) {
    // The key keeps its own spelling and the blanks around it; only the value changes.
    QByteArray& line = lines[place.key];
    const bool hadReturn = line.endsWith('\r');
    line = line.left(line.indexOf('=') + 1) + value.toUtf8() +
           (hadReturn ? QByteArrayLiteral("\r") : QByteArray());
  } else {
    const QByteArray newLine = key.toUtf8() + '=' + value.toUtf8() + carriageReturn;
    if (place.section >= 0) {
      // After the section's last line that is not blank, so a blank line before the next
      // section stays where it is.
      qsizetype at = place.end;
      while (at > place.section + 1 && content(lines[at - 1]).trimmed().isEmpty()) --at;
      lines.insert(at, newLine);
    } else {
      lines << '[' + section.toUtf8() + ']' + carriageReturn << newLine;
    }
  }

  QByteArray result = lines.join('\n');
  if (endsWithLineEnd) result += '\n';
  QSaveFile out(file);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
  if (!WriteToDisk(out, result.constData(), result.size())) {
    out.cancelWriting();
    out.commit();
    return false;
  }
  return out.commit();
}
