#include "BookBackup.h"

#include "BookError.h"
#include "ClientBook.h"

namespace BookBackup {

void write(ClientBook &, const QString &)
{
    throw BookError("not built yet");
}

void check(const QString &)
{
    throw BookError("not built yet");
}

QString restore(ClientBook &, const QString &)
{
    throw BookError("not built yet");
}

} // namespace BookBackup
