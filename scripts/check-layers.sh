#!/usr/bin/env bash
# Checks that the game's folders include only the layers below them (docs/architecture.md draws
# them). Fails when
#   - a file includes a header of a layer above its own,
#   - two layers include each other,
#   - engine/ includes anything but the engine.
# Only quoted includes are read; tests/ and bench/ may include anything.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"

# Bottom to top.
LAYERS=(engine sdk core foundation services ui garage battle progression cheats startup app)

declare -A RANK
for i in "${!LAYERS[@]}"; do RANK[${LAYERS[$i]}]=$i; done

existing=()
for layer in "${LAYERS[@]}"; do [ -d "$layer" ] && existing+=("$layer"); done

failures=0
fail() {
  echo "check-layers: $1" >&2
  failures=$((failures + 1))
}

# "file included-path" for every quoted include of the layers' sources.
edges="$(grep -rHoE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+"' "${existing[@]}" |
  sed -E 's/^([^:]+):[^"]*"([^"]+)"/\1 \2/' || true)"

declare -A FOLDER_EDGE
while read -r file included; do
  [ -n "$file" ] || continue
  from_layer="${file%%/*}"
  to_layer="${included%%/*}"
  # Includes relative to the file's own folder, or of outside libraries, name no layer.
  [ "$included" != "$to_layer" ] || continue
  [ -n "${RANK[$to_layer]+x}" ] || continue
  if [ "$from_layer" = engine ] && [ "$to_layer" != engine ]; then
    fail "$file includes $included: the engine knows nothing of the game"
  elif [ "${RANK[$to_layer]}" -gt "${RANK[$from_layer]}" ]; then
    fail "$file includes $included: $to_layer/ sits above $from_layer/"
  fi
  [ "$from_layer" = "$to_layer" ] || FOLDER_EDGE["$from_layer $to_layer"]="$file includes $included"
done <<< "$edges"

for edge in "${!FOLDER_EDGE[@]}"; do
  read -r a b <<< "$edge"
  # Each pair once: from the folder that sorts first.
  if [[ "$a" < "$b" ]] && [ -n "${FOLDER_EDGE["$b $a"]+x}" ]; then
    fail "$a/ and $b/ include each other (${FOLDER_EDGE["$a $b"]}; ${FOLDER_EDGE["$b $a"]})"
  fi
done

if [ "$failures" -gt 0 ]; then
  echo "check-layers: $failures include(s) break the layers; move the shared piece down a layer or pass it in through the container" >&2
  exit 1
fi
echo "check-layers: the includes follow the layers"
