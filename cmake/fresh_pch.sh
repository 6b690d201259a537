#!/bin/sh
# Compiles a precompiled header without its previous build beside it: g++
# would read that file while making the new one, and the compiler cache
# would key the new header on it, so that a folder holding an older header
# never shares a fresh clone's key. Removes the output named after -o, then
# runs the compile.
previous=
for argument; do
  if [ "$previous" = "-o" ]; then
    rm -f "$argument"
  fi
  previous=$argument
done
exec "$@"
