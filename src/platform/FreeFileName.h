#pragma once

#include <QString>

// Claims a name for a new file in a folder without ever taking one in use:
// "<base><suffix>", else "<base> (2)<suffix>", "<base> (3)<suffix>", ... The
// first free name is created as an empty file in one step that fails if the
// name exists (also against another program doing the same), and its path
// is returned; the caller then writes the file in its place, or removes it.
// Empty, with the reason in *error, when no name could be created.
QString claimFreeFileName(const QString &folder, const QString &base, const QString &suffix,
                          QString *error);
