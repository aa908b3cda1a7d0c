/*
 * Loads and installs the application's message catalogue, and Qt's own, for a language code. It
 * also reads and stores that code under CONFIGURACION/Idioma of an ini file. useLanguage first
 * removes both earlier catalogues, so only one language is installed at a time, and the destructor
 * removes them too. Application catalogues are looked for in the given folders or, by default, in
 * the program's translations folder and then in the :/i18n resource.
 */
#include "base/translator.h"

#include "base/inifile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace quenlap {

namespace {

const QString SeccionConfiguracion = QStringLiteral("CONFIGURACION");
const QString ClaveIdioma = QStringLiteral("Idioma");

std::unique_ptr<QTranslator> Cargar(const QString &nombre, const QStringList &carpetas)
{
    auto traductor = std::make_unique<QTranslator>();
    // Folders are tried in order, and the first where the catalogue both loads and installs wins;
    // on failure the translator is dropped with its unique_ptr.
    for (const QString &carpeta : carpetas) {
        if (traductor->load(nombre, carpeta) &&
            QCoreApplication::installTranslator(traductor.get()))
            return traductor;
    }
    return nullptr;
}

// Qt's own catalogue of the language, or of the same language in another region where Qt has
// none for this one (Portuguese: only Brazil's).
std::unique_ptr<QTranslator> CargarQt(const QString &codigo)
{
    const QString carpeta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (auto traductor = Cargar(QStringLiteral("qtbase_") + codigo, {carpeta}))
        return traductor;
    // For a code such as pt_PT the language is pt, and every qtbase_pt_*.qm file is tried in name
    // order.
    const QString lengua = codigo.section(u'_', 0, 0);
    const QStringList otras = QDir(carpeta).entryList(
        {QStringLiteral("qtbase_%1_*.qm").arg(lengua)}, QDir::Files, QDir::Name);
    for (const QString &otra : otras) {
        if (auto traductor = Cargar(QFileInfo(otra).completeBaseName(), {carpeta}))
            return traductor;
    }
    return nullptr;
}

} // namespace

Translator::Translator(QStringList catalogueFolders) : folders(std::move(catalogueFolders))
{
    if (folders.isEmpty()) {
        if (QCoreApplication::instance())
            folders.append(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/translations"));
        folders.append(QStringLiteral(":/i18n"));
    }
}

Translator::~Translator()
{
    removeCatalogues();
}

void Translator::removeCatalogues()
{
    // A process-wide translator outlives the application object; nothing is installed then.
    if (QCoreApplication::instance()) {
        if (catalogue)
            QCoreApplication::removeTranslator(catalogue.get());
        if (qtCatalogue)
            QCoreApplication::removeTranslator(qtCatalogue.get());
    }
    catalogue.reset();
    qtCatalogue.reset();
}

bool Translator::useLanguage(const QString &codigo)
{
    removeCatalogues();
    current = codigo;
    // An empty code leaves no catalogue installed and reports failure, but it is still kept as
    // current.
    if (codigo.isEmpty())
        return false;
    qtCatalogue = CargarQt(codigo);
    catalogue = Cargar(QStringLiteral("quenlap_") + codigo, folders);
    // Only the application catalogue decides success; Qt's may be missing.
    return catalogue != nullptr;
}

QString Translator::startupLanguage(const IniFile &tarvel)
{
    // Spanish when the key is absent.
    return tarvel.readString(SeccionConfiguracion, ClaveIdioma, QStringLiteral("es"));
}

QString Translator::useStartupLanguage(const IniFile &tarvel)
{
    const QString codigo = startupLanguage(tarvel);
    useLanguage(codigo);
    return codigo;
}

void Translator::rememberLanguage(IniFile &tarvel, const QString &codigo)
{
    tarvel.writeString(SeccionConfiguracion, ClaveIdioma, codigo);
}

} // namespace quenlap
