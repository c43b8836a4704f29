#pragma once

// PostgreSQL's client library, loaded the first time a server book needs it.
// Most books are files, and linking libpq would load it and the dozen
// libraries it needs (Kerberos, LDAP, SASL, OpenSSL) at every start of the
// program. libpq-fe.h gives the types only: the program is not linked with
// libpq, so a function of it is called only through libpq().

#include <libpq-fe.h>

#include <QString>

#include <optional>

// The functions of libpq the client book calls beside Qt's driver.
struct Libpq {
    decltype(&::PQconnectdbParams) connectdbParams = nullptr;
    decltype(&::PQfinish) finish = nullptr;
    decltype(&::PQstatus) status = nullptr;
    decltype(&::PQconnectionUsedPassword) connectionUsedPassword = nullptr;
    decltype(&::PQerrorMessage) errorMessage = nullptr;
    decltype(&::PQsocket) socket = nullptr;
    decltype(&::PQsendQueryParams) sendQueryParams = nullptr;
    decltype(&::PQsetSingleRowMode) setSingleRowMode = nullptr;
    decltype(&::PQgetResult) getResult = nullptr;
    decltype(&::PQresultStatus) resultStatus = nullptr;
    decltype(&::PQresultErrorMessage) resultErrorMessage = nullptr;
    decltype(&::PQresultErrorField) resultErrorField = nullptr;
    decltype(&::PQgetvalue) getvalue = nullptr;
    decltype(&::PQclear) clear = nullptr;
    decltype(&::PQgetCancel) getCancel = nullptr;
    decltype(&::PQfreeCancel) freeCancel = nullptr;
    decltype(&::PQcancel) cancel = nullptr;
    decltype(&::PQconsumeInput) consumeInput = nullptr;
    decltype(&::PQnotifies) notifies = nullptr;
    decltype(&::PQfreemem) freemem = nullptr;
};

// The library Qt's PostgreSQL driver loads.
constexpr const char *LibpqFileName = "libpq.so.5";

// libpq's functions, the library loaded on the first call (once, from any
// thread). Throws BookError, not unreachable(), when it cannot be loaded or
// lacks one of them; every later call throws the same.
const Libpq &libpq();

// Loads the library `fileName` and resolves the functions; nullopt when it
// cannot, the reason in *error. What libpq() does once with LibpqFileName.
std::optional<Libpq> loadLibpq(const char *fileName, QString *error);
