/*
 * Implements IniFile on a file known only by its path. Every read or write loads the whole file
 * again into lines, then finds the section and the key by a linear, case-insensitive scan. A write
 * edits or inserts lines and saves the full text back, so nothing is cached and another program's
 * changes are seen at the next call. Writes check names and value before loading, and Guardar
 * refuses to save over a file that exists but could not be read.
 */
#include "base/inifile.h"

#include "base/cp1252.h"
#include "base/error.h"
#include "base/ficheroentero.h"
#include "base/global.h"
#include "base/textencoding.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <limits>

// The profile layer is line based, as the platform's own profile functions are: a write edits or
// inserts one line and copies every other line, its comments, spacing and line endings included.
// (A parse-and-reserialise library would reformat the whole file on every write.)
//
// Encodings: a file with a byte-order mark (UTF-16 LE or BE, UTF-8) reads and is written back in
// that encoding; without one, valid UTF-8 reads as UTF-8 and anything else as Windows-1252, and
// is written back the same way. A new file, or one of plain ASCII, is not UTF-8 yet: it is written
// in Windows-1252, as the Windows product that shares "tarvel.ini" writes and reads it. A
// Windows-1252 file that is given a character the code page cannot hold is rewritten as UTF-16 LE
// with its mark, which Windows' profile functions also read, so nothing is lost.

namespace quenlap {

namespace {

struct Linea
{
    QString texto;
    QString fin; // the line's own terminator: "\r\n", "\n", "\r" or none for the last line
};

struct Contenido
{
    QList<Linea> lineas;
    Codificacion codificacion = Codificacion::Cp1252;
    // The terminator given to inserted lines: the file's first one, or CRLF when the file has
    // none.
    QString finNuevo = QStringLiteral("\r\n");
    // The file is there but could not be read: a write would replace what it holds.
    bool ilegible = false;
};

struct Seccion
{
    qsizetype cabecera = -1; // index of the "[...]" line, -1 when missing
    qsizetype fin = 0;       // index of the line after the section's last line
};

// "\r\n" counts as one terminator and each lone "\r" or "\n" as another, so "a\r\nb" gives
// {"a","\r\n"} and {"b",""}. A final terminator adds no empty line. A file that cannot be opened
// gives empty content, marked unreadable only when it exists, so a missing file can still be
// created by a write.
Contenido Cargar(const QString &ruta)
{
    Contenido contenido;
    QFile fichero(ruta);
    if (!fichero.open(QIODevice::ReadOnly)) {
        contenido.ilegible = fichero.exists();
        return contenido;
    }
    const QByteArray bytes = fichero.readAll();
    const TextoDecodificado decodificado = TextoDeBytes(bytes);
    const bool soloAscii = std::all_of(bytes.begin(), bytes.end(),
                                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    contenido.codificacion = decodificado.codificacion == Codificacion::Utf8 && soloAscii
                                 ? Codificacion::Cp1252
                                 : decodificado.codificacion;
    const QString &texto = decodificado.texto;
    qsizetype inicio = 0;
    bool primerFin = true;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c != u'\r' && c != u'\n')
            continue;
        const qsizetype largo =
            (c == u'\r' && i + 1 < texto.size() && texto[i + 1] == u'\n') ? 2 : 1;
        const QString fin = texto.mid(i, largo);
        if (primerFin)
            contenido.finNuevo = fin;
        primerFin = false;
        contenido.lineas.append({texto.mid(inicio, i - inicio), fin});
        i += largo - 1;
        inicio = i + 1;
    }
    if (inicio < texto.size())
        contenido.lineas.append({texto.mid(inicio), QString()});
    return contenido;
}

// Only ';' starts a comment; a line starting with '#' is read like any other.
bool EsComentario(const QString &linea)
{
    const QString recortada = linea.trimmed();
    return recortada.startsWith(u';');
}

// "[name]" gives the name without its surrounding blanks.
bool LeerCabecera(const QString &linea, QString *nombre)
{
    const QString recortada = linea.trimmed();
    if (!recortada.startsWith(u'['))
        return false;
    // A header lacking "]" still counts, its name running to the end of the line. Text after "]"
    // is ignored, so "[ Foo ]x" names Foo.
    const qsizetype cierre = recortada.indexOf(u']');
    if (nombre)
        *nombre = recortada.mid(1, (cierre < 0 ? recortada.size() : cierre) - 1).trimmed();
    return true;
}

// "key=value": both without surrounding blanks, the value without one pair of enclosing quotes.
bool LeerClave(const QString &linea, QString *clave, QString *valor)
{
    if (EsComentario(linea))
        return false;
    const qsizetype igual = linea.indexOf(u'=');
    if (igual < 0)
        return false;
    *clave = linea.left(igual).trimmed();
    if (clave->isEmpty())
        return false;
    if (valor) {
        QString v = linea.mid(igual + 1).trimmed();
        // Strips one pair of matching quotes only: "\"ab\"" gives ab, while "\"ab'" stays as it
        // is.
        if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
            v = v.mid(1, v.size() - 2);
        *valor = v;
    }
    return true;
}

bool Igual(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The first header with the name wins, and the section ends at the next header of any name, so a
// later section with the same name is never seen. When nothing matches, cabecera stays -1 and fin
// is the line count.
Seccion BuscarSeccion(const Contenido &contenido, const QString &nombre)
{
    Seccion seccion;
    const auto &lineas = contenido.lineas;
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        QString actual;
        if (!LeerCabecera(lineas[i].texto, &actual))
            continue;
        if (seccion.cabecera >= 0) {
            seccion.fin = i;
            return seccion;
        }
        if (Igual(actual, nombre))
            seccion.cabecera = i;
    }
    seccion.fin = lineas.size();
    return seccion;
}

// Returns the first matching key line in the section. valor is written for every key line scanned,
// so it holds the wanted value only when the result is not -1.
qsizetype BuscarClave(const Contenido &contenido, const Seccion &seccion, const QString &clave,
                      QString *valor)
{
    if (seccion.cabecera < 0)
        return -1;
    for (qsizetype i = seccion.cabecera + 1; i < seccion.fin; ++i) {
        QString actual;
        if (LeerClave(contenido.lineas[i].texto, &actual, valor) && Igual(actual, clave))
            return i;
    }
    return -1;
}

bool Leer(const QString &ruta, const QString &seccion, const QString &clave, QString *valor)
{
    const Contenido contenido = Cargar(ruta);
    return BuscarClave(contenido, BuscarSeccion(contenido, seccion), clave, valor) >= 0;
}

[[noreturn]] void NoEscribible(const QString &ruta, const QString &motivo)
{
    throw Error(QCoreApplication::translate(
                    "inifile", "No se puede escribir el fichero de configuración \"%1\": %2")
                    .arg(QDir::toNativeSeparators(ruta), motivo));
}

// Unreadable content, a folder that cannot be prepared and a read-only file are each refused with
// Error before anything is written. The text is then rebuilt from the lines with their own
// terminators and written in one call, where an empty reason means success. codificacion is
// changed in place when Cp1252 cannot hold the text.
void Guardar(const QString &ruta, Contenido &contenido)
{
    const QFileInfo info(ruta);
    if (contenido.ilegible)
        NoEscribible(
            ruta, QCoreApplication::translate("inifile", "no se puede leer su contenido actual"));
    if (!PrepararCarpetaEscritura(info.absolutePath()))
        NoEscribible(ruta, QCoreApplication::translate("inifile", "la carpeta no existe"));
    if (info.exists() && !info.isWritable())
        NoEscribible(ruta, QCoreApplication::translate("inifile", "el fichero es de solo lectura"));
    QString texto;
    for (const Linea &linea : std::as_const(contenido.lineas))
        texto += linea.texto + linea.fin;
    if (contenido.codificacion == Codificacion::Cp1252 && !CabeEnCp1252(texto))
        contenido.codificacion = Codificacion::Utf16LE;
    const QString motivo = GuardarFicheroEntero(ruta, BytesDeTexto(texto, contenido.codificacion));
    if (!motivo.isEmpty())
        NoEscribible(ruta, motivo);
}

// Names that would read back as something else are refused. A section containing ']' would end its
// header early, and a key containing '=' or starting with '[' or ';' would split differently or
// read as a header or comment. Line breaks and NUL would break the line structure.
void Validar(const QString &ruta, const QString &seccion, const QString &clave)
{
    const auto saltos = [](const QString &t) {
        return t.contains(u'\n') || t.contains(u'\r') || t.contains(QChar());
    };
    if (seccion.trimmed().isEmpty() || seccion.contains(u']') || saltos(seccion))
        NoEscribible(ruta,
                     QCoreApplication::translate("inifile", "nombre de sección no válido \"%1\"")
                         .arg(seccion));
    if (clave.trimmed().isEmpty() || clave.contains(u'=') || clave.trimmed().startsWith(u'[') ||
        clave.trimmed().startsWith(u';') || saltos(clave))
        NoEscribible(
            ruta,
            QCoreApplication::translate("inifile", "nombre de clave no válido \"%1\"").arg(clave));
}

// The value as the line stores it: quoted when blanks around it or quotes enclosing it would
// otherwise be lost on reading.
QString ValorEscrito(const QString &ruta, const QString &valor)
{
    if (valor.contains(u'\n') || valor.contains(u'\r') || valor.contains(QChar()))
        NoEscribible(ruta, QCoreApplication::translate(
                               "inifile", "un valor no puede contener saltos de línea"));
    const bool entreComillas = valor.size() >= 2 &&
                               (valor.front() == u'"' || valor.front() == u'\'') &&
                               valor.back() == valor.front();
    // Example: " a" is stored as "\" a\"" and "\"x\"" as "\"\"x\"\"". Both read back unchanged
    // because reading strips exactly one pair. An empty value stays empty.
    if (valor.trimmed() != valor || entreComillas)
        return u'"' + valor + u'"';
    return valor;
}

void TerminarUltima(Contenido &contenido)
{
    if (!contenido.lineas.isEmpty() && contenido.lineas.back().fin.isEmpty())
        contenido.lineas.back().fin = contenido.finNuevo;
}

// Only an append needs the last line terminated, since every other line already ends in one. The
// inserted line always gets finNuevo, so after an append the file ends with a line break.
void Insertar(Contenido &contenido, qsizetype donde, const QString &texto)
{
    if (donde == contenido.lineas.size())
        TerminarUltima(contenido);
    contenido.lineas.insert(donde, {texto, contenido.finNuevo});
}

// Reads a leading integer: an optional sign, an optional 0x prefix, then digits up to the first
// character that is not one. "12abc" gives 12 and "-0x1F" gives -31. ok stays false when no digit
// follows, so "abc", "+" and "0xg" all fail. The magnitude is capped at 2^40 so the sum cannot
// overflow.
qint64 EnteroInicial(const QString &texto, bool *ok)
{
    qsizetype i = 0;
    bool negativo = false;
    if (i < texto.size() && (texto[i] == u'-' || texto[i] == u'+'))
        negativo = texto[i++] == u'-';
    int base = 10;
    if (i + 1 < texto.size() && texto[i] == u'0' &&
        (texto[i + 1] == u'x' || texto[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    qint64 valor = 0;
    *ok = false;
    for (; i < texto.size(); ++i) {
        const int cifra = texto[i].isDigit() ? texto[i].digitValue()
                          : base == 16 && QStringLiteral("abcdef").contains(texto[i].toLower())
                              ? 10 + (texto[i].toLower().unicode() - u'a')
                              : -1;
        if (cifra < 0 || cifra >= base)
            break;
        *ok = true;
        valor = std::min<qint64>(valor * base + cifra, qint64(1) << 40);
    }
    return negativo ? -valor : valor;
}

} // namespace

IniFile::IniFile(QString path) : filePath(std::move(path)) {}

QString IniFile::readString(const QString &section, const QString &key, const QString &def) const
{
    QString valor;
    return Leer(filePath, section, key, &valor) ? valor : def;
}

int IniFile::readInteger(const QString &section, const QString &key, int def) const
{
    QString valor;
    if (!Leer(filePath, section, key, &valor))
        return def;
    bool ok = false;
    const qint64 numero = EnteroInicial(valor, &ok);
    if (!ok)
        return def;
    // A value beyond int is clamped: "99999999999" gives 2147483647.
    return int(std::clamp<qint64>(numero, std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max()));
}

// "true" and "false" match in any case. Anything else goes through readInteger, so a number is
// true when it is not zero, while a non-number such as "yes", or a missing key, gives def. The
// file is read twice.
bool IniFile::readBool(const QString &section, const QString &key, bool def) const
{
    const QString valor = readString(section, key, QString());
    if (Igual(valor, QStringLiteral("true")))
        return true;
    if (Igual(valor, QStringLiteral("false")))
        return false;
    return readInteger(section, key, def ? 1 : 0) != 0;
}

// An empty value gives def here, not the 0 that StrToFloatDef would return. A value with both
// separators, like "1,234.5", becomes "1.234.5" and also gives def.
double IniFile::readFloat(const QString &section, const QString &key, double def) const
{
    QString valor;
    if (!Leer(filePath, section, key, &valor) || valor.isEmpty())
        return def;
    // Either separator: the file may have been written under another locale.
    valor.replace(u',', u'.');
    return StrToFloatDef(valor, def, QLatin1Char('.'));
}

TColor IniFile::readColor(const QString &section, const QString &key, TColor def) const
{
    TColor color = def;
    if (!StringToColor(readString(section, key, QString()), color))
        return def;
    return color;
}

QStringList IniFile::readSection(const QString &section) const
{
    const Contenido contenido = Cargar(filePath);
    const Seccion seccion = BuscarSeccion(contenido, section);
    QStringList claves;
    if (seccion.cabecera < 0)
        return claves;
    for (qsizetype i = seccion.cabecera + 1; i < seccion.fin; ++i) {
        QString clave;
        if (LeerClave(contenido.lineas[i].texto, &clave, nullptr))
            claves.append(clave);
    }
    return claves;
}

bool IniFile::sectionExists(const QString &section) const
{
    return BuscarSeccion(Cargar(filePath), section).cabecera >= 0;
}

bool IniFile::valueExists(const QString &section, const QString &key) const
{
    return Leer(filePath, section, key, nullptr);
}

// Names and value are checked and encoded before the file is loaded, so bad input throws without
// touching the file. Only the first matching key is edited.
void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    Validar(filePath, section, key);
    const QString escrito = ValorEscrito(filePath, value);
    Contenido contenido = Cargar(filePath);
    const Seccion seccion = BuscarSeccion(contenido, section);
    const qsizetype linea = BuscarClave(contenido, seccion, key, nullptr);
    if (linea >= 0) {
        // Keep the key as the file spells it and the spacing around "=".
        QString &texto = contenido.lineas[linea].texto;
        // Everything after '=' and the blanks right after it is replaced, so "Key = old" becomes
        // "Key = new".
        qsizetype corte = texto.indexOf(u'=') + 1;
        while (corte < texto.size() && (texto[corte] == u' ' || texto[corte] == u'\t'))
            ++corte;
        texto = texto.left(corte) + escrito;
    } else if (seccion.cabecera >= 0) {
        // A new key goes after the section's last line that is neither blank nor a comment.
        // Trailing blank lines and comments therefore stay just before the next header, and a
        // section holding only those gets the key right after its header.
        qsizetype despues = seccion.cabecera + 1;
        for (qsizetype i = seccion.cabecera + 1; i < seccion.fin; ++i) {
            if (!contenido.lineas[i].texto.trimmed().isEmpty() &&
                !EsComentario(contenido.lineas[i].texto))
                despues = i + 1;
        }
        Insertar(contenido, despues, key.trimmed() + u'=' + escrito);
    } else {
        // A new section is parted from the text before it by a blank line, unless the file is
        // empty or already ends in a blank line.
        if (!contenido.lineas.isEmpty() && !contenido.lineas.back().texto.trimmed().isEmpty())
            Insertar(contenido, contenido.lineas.size(), QString());
        Insertar(contenido, contenido.lineas.size(), u'[' + section.trimmed() + u']');
        Insertar(contenido, contenido.lineas.size(), key.trimmed() + u'=' + escrito);
    }
    Guardar(filePath, contenido);
}

void IniFile::writeInteger(const QString &section, const QString &key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString &section, const QString &key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::writeFloat(const QString &section, const QString &key, double value)
{
    // Uses the shortest form that reads back to the same double, with '.' changed to the process
    // separator. 1.5 under a comma separator is written "1,5", which readFloat accepts.
    QString texto = QString::number(value, 'g', QLocale::FloatingPointShortest);
    texto.replace(u'.', AjustesFormato().decimalSeparator);
    writeString(section, key, texto);
}

void IniFile::writeColor(const QString &section, const QString &key, TColor value)
{
    writeString(section, key, ColorToString(value));
}

// Removes the header and every line up to the next header, blank lines and comments included. Only
// the first section of that name goes, and a missing section leaves the file unwritten.
void IniFile::eraseSection(const QString &section)
{
    Contenido contenido = Cargar(filePath);
    const Seccion seccion = BuscarSeccion(contenido, section);
    if (seccion.cabecera < 0)
        return;
    contenido.lineas.remove(seccion.cabecera, seccion.fin - seccion.cabecera);
    Guardar(filePath, contenido);
}

// Only the first matching key line is removed; when there is none, nothing is written.
void IniFile::deleteKey(const QString &section, const QString &key)
{
    Contenido contenido = Cargar(filePath);
    const qsizetype linea = BuscarClave(contenido, BuscarSeccion(contenido, section), key, nullptr);
    if (linea < 0)
        return;
    contenido.lineas.remove(linea);
    Guardar(filePath, contenido);
}

} // namespace quenlap
