/*
 * Opens PostgreSQL's client library at run time and looks its functions up by name into a table of
 * typed pointers. The loader reports a failure as an empty optional with a reason; the accessor
 * runs it once, keeps either outcome and turns a failure into an exception on each call. A caller
 * therefore gets a table in which each looked-up function was found, or a BookError.
 */
#include "Libpq.h"

#include <QCoreApplication>

#include <dlfcn.h>

#include "BookError.h"

namespace {

// Notes the first function the library lacks in *missing.
template <typename Function>
void resolve(void *library, const char *name, Function &function, QString *missing)
{
    // dlsym knows no types: the pointer takes the type of the field passed in, so a name paired
    // with the wrong field would compile and fail only when called.
    function = reinterpret_cast<Function>(::dlsym(library, name));
    // Later gaps do not overwrite the first, so the message names the earliest one in the order of
    // the lookups.
    if (!function && missing->isEmpty())
        *missing = QString::fromLatin1(name);
}

} // namespace

std::optional<Libpq> loadLibpq(const char *fileName, QString *error)
{
    // Never unloaded: the driver's connections use it until the program ends.
    void *library = ::dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
    // dlerror() is read at once, because another dl call would replace its text.
    if (!library) {
        *error = QString::fromLocal8Bit(::dlerror());
        return std::nullopt;
    }
    Libpq functions;
    QString missing;
    // A function added to Libpq needs its line here as well; without one its pointer stays null
    // and loading still succeeds.
    resolve(library, "PQconnectdbParams", functions.connectdbParams, &missing);
    resolve(library, "PQfinish", functions.finish, &missing);
    resolve(library, "PQstatus", functions.status, &missing);
    resolve(library, "PQconnectionUsedPassword", functions.connectionUsedPassword, &missing);
    resolve(library, "PQerrorMessage", functions.errorMessage, &missing);
    resolve(library, "PQsocket", functions.socket, &missing);
    resolve(library, "PQsendQueryParams", functions.sendQueryParams, &missing);
    resolve(library, "PQsetSingleRowMode", functions.setSingleRowMode, &missing);
    resolve(library, "PQgetResult", functions.getResult, &missing);
    resolve(library, "PQresultStatus", functions.resultStatus, &missing);
    resolve(library, "PQresultErrorMessage", functions.resultErrorMessage, &missing);
    resolve(library, "PQresultErrorField", functions.resultErrorField, &missing);
    resolve(library, "PQgetvalue", functions.getvalue, &missing);
    resolve(library, "PQclear", functions.clear, &missing);
    resolve(library, "PQgetCancel", functions.getCancel, &missing);
    resolve(library, "PQfreeCancel", functions.freeCancel, &missing);
    resolve(library, "PQcancel", functions.cancel, &missing);
    resolve(library, "PQconsumeInput", functions.consumeInput, &missing);
    resolve(library, "PQnotifies", functions.notifies, &missing);
    resolve(library, "PQfreemem", functions.freemem, &missing);
    // One gap refuses the whole table. The library can be closed here because none of its pointers
    // has been handed out.
    if (!missing.isEmpty()) {
        *error = QCoreApplication::translate("Libpq", "it has no function %1").arg(missing);
        ::dlclose(library);
        return std::nullopt;
    }
    return functions;
}

const Libpq &libpq()
{
    // The reason is kept beside the functions because an exception leaving a static's initialiser
    // would make the next call try again. As it is, a library installed while the program runs is
    // found only after a restart.
    struct Loaded {
        std::optional<Libpq> functions;
        QString error;
    };
    // A static's initialisation runs once, and other threads wait for it.
    static const Loaded loaded = [] {
        Loaded result;
        result.functions = loadLibpq(LibpqFileName, &result.error);
        return result;
    }();
    if (!loaded.functions) {
        throw BookError(
            QCoreApplication::translate("Libpq", "Cannot use PostgreSQL's client library %1: %2")
                .arg(QString::fromLatin1(LibpqFileName), loaded.error)
                .toStdString(),
            false);
    }
    return *loaded.functions;
}
