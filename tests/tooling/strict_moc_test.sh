#!/bin/sh
# The build's moc: a header moc warns about fails, with the warning shown; a
# sound header passes. Usage: strict_moc_test.sh <strict-moc>
set -u
moc=$1
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
cat >"$dir/sound.h" <<'HEADER'
#include <QObject>
class Sound : public QObject {
    Q_OBJECT
    Q_PROPERTY(int n READ n WRITE setN)
public:
    int n() const { return 0; }
    void setN(int) {}
};
HEADER
cat >"$dir/write_only.h" <<'HEADER'
#include <QObject>
class WriteOnly : public QObject {
    Q_OBJECT
    Q_PROPERTY(int n WRITE setN)
public:
    void setN(int) {}
};
HEADER
if ! "$moc" "$dir/sound.h" -o "$dir/sound.moc"; then
  echo "a sound header failed" >&2
  exit 1
fi
if "$moc" "$dir/write_only.h" -o "$dir/write_only.moc" 2>"$dir/err"; then
  echo "a property without READ passed" >&2
  exit 1
fi
if ! grep -q 'write_only.h:4:1: warning: ' "$dir/err"; then
  echo "the warning was not shown:" >&2
  cat "$dir/err" >&2
  exit 1
fi
