#!/usr/bin/env bash
# a11y_tree.sh PROGRAM [TEXTS]
# Starts PROGRAM on a session bus, an accessibility bus and a virtual display
# of its own and walks its accessibility tree with the calls a screen reader
# makes (children, also by count and index, names, descriptions, roles,
# states). With TEXTS, a program that lists objects as lines of object name,
# accessible name and description (tab-separated), checks that each is in the
# tree with that name and description, the buttons as enabled push buttons.
# Last it asks Properties.GetAll and sends a table of calls with
# arguments the accessibility bridge does not expect, each of which must be
# answered with an error and none of which may end the program, and a few
# well-formed ones that must still be answered.
# Everything it starts is stopped on the way out.
set -euo pipefail

program=$1
texts=${2:-}

# The script's own standard error, which the checks that retry commands
# with their output silenced still reach.
exec 9>&2
fail() {
  echo "FAIL: $*" >&9
  exit 1
}

launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  if [ -x "$candidate" ]; then
    launcher=$candidate
    break
  fi
done
[ -n "$launcher" ] || fail "at-spi-bus-launcher not found (package at-spi2-core; run scripts/setup.sh)"
for tool in dbus-daemon gdbus Xvfb; do
  command -v "$tool" >/dev/null || fail "$tool not found (run scripts/setup.sh)"
done

work=$(mktemp -d)
pids=()
stop_all() {
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
  done
  for i in "${pids[@]}"; do
    wait "$i" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap stop_all EXIT

# Tries a command every tenth of a second, up to $1 times.
retry() {
  local tries=$1
  shift
  until "$@" >/dev/null 2>&1; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.1
  done
}

# Private places: the accessibility bus puts its socket in the runtime folder.
export XDG_RUNTIME_DIR=$work
unset AT_SPI_BUS_ADDRESS SESSION_MANAGER

dbus-daemon --session --nofork --print-address=3 3>"$work/session" 2>"$work/dbus.log" &
pids+=($!)
retry 600 test -s "$work/session" || fail "the session bus did not start: $(cat "$work/dbus.log")"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/session")
export DBUS_SESSION_BUS_ADDRESS

Xvfb -displayfd 4 -nolisten tcp -screen 0 640x480x24 4>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
retry 600 test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
DISPLAY=:$(head -n 1 "$work/display")
export DISPLAY

"$launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
pids+=($!)
owned() {
  gdbus call --session --timeout 2 --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.NameHasOwner org.a11y.Bus | grep -q true
}
retry 600 owned || fail "at-spi-bus-launcher did not take org.a11y.Bus: $(cat "$work/launcher.log")"
a11y=$(gdbus call --session --timeout 60 --dest org.a11y.Bus --object-path /org/a11y/bus \
  --method org.a11y.Bus.GetAddress | sed -E "s/^\('(.*)',\)$/\1/")
[ -n "$a11y" ] || fail "no accessibility bus address"

start_program() {
  QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$work/app.log" 2>&1 &
  app_pid=$!
  pids+=("$app_pid")
}
start_program
# A virtual display now and then refuses the first connection just after it
# said it was ready (seen on loaded machines); the program is started again
# a few times before that counts as a failure.
display_retries=5

# The program registers with the accessibility registry: its bus name is the
# registry's child.
registered() {
  if ! kill -0 "$app_pid" 2>/dev/null; then
    if [ "$display_retries" -gt 0 ] && grep -q "could not connect to display" "$work/app.log"; then
      display_retries=$((display_retries - 1))
      sleep 0.2
      start_program
      return 1
    fi
    fail "$(basename "$program") ended at start: $(cat "$work/app.log")"
  fi
  gdbus call --address "$a11y" --timeout 2 --dest org.a11y.atspi.Registry \
    --object-path /org/a11y/atspi/accessible/root --method org.a11y.atspi.Accessible.GetChildren |
    grep -o "':[0-9.]*'" | head -n 1 | tr -d "'" >"$work/app"
  test -s "$work/app"
}
retry 900 registered || fail "$(basename "$program") did not appear on the accessibility bus"
app=$(cat "$work/app")

call() {
  gdbus call --address "$a11y" --timeout 60 --dest "$app" --object-path "$1" --method "$2" "${@:3}"
}
# (<'text'>,) -> text; also ("text",) and numbers.
value() {
  sed -E -e "s/^\(<?//" -e "s/>?,\)$//" -e "s/^'(.*)'$/\1/" -e 's/^"(.*)"$/\1/' -e 's/^uint32 //'
}
property() {
  call "$1" org.freedesktop.DBus.Properties.Get org.a11y.atspi.Accessible "$2" | value
}

# Breadth first from the application root, at most 1000 objects: the name,
# the children and the interfaces of each (the first object that serves an
# interface is kept for the calls below); role, states and description of
# the objects checked below.
root=/org/a11y/atspi/accessible/root
children() {
  call "$1" org.a11y.atspi.Accessible.GetChildren | grep -o "/org/a11y/atspi/accessible/[0-9a-z]*" || true
}
declare -A serving
queue=("$root")
: >"$work/tree"
seen=0
while [ "${#queue[@]}" -gt 0 ] && [ "$seen" -lt 1000 ]; do
  path=${queue[0]}
  queue=("${queue[@]:1}")
  seen=$((seen + 1))
  name=$(property "$path" Name) || fail "Name of $path"
  printf '%s\t%s\n' "$path" "$name" >>"$work/tree"
  for interface in $(call "$path" org.freedesktop.DBus.Introspectable.Introspect |
    grep -o 'interface name=[^ ]*org\.a11y\.atspi\.[A-Za-z]*' | sed 's/.*atspi\.//'); do
    serving[$interface]=${serving[$interface]:-$path}
  done
  mapfile -t found < <(children "$path")
  queue+=("${found[@]}")
done
[ "$seen" -gt 1 ] || fail "the application root has no children"

# The application's children once more, by count and index.
mapfile -t listed < <(children "$root")
count=$(property "$root" ChildCount)
[ "$count" = "${#listed[@]}" ] || fail "ChildCount $count, GetChildren ${#listed[@]}"
for ((i = 0; i < count; i++)); do
  child=$(call "$root" org.a11y.atspi.Accessible.GetChildAtIndex "$i" |
    grep -o "/org/a11y/atspi/accessible/[0-9a-z]*") || fail "child $i of the root"
  [ "$child" = "${listed[i]}" ] || fail "child $i of the root: $child, not ${listed[i]}"
done
echo "walked $seen objects"

if [ -n "$texts" ]; then
  push_button=43     # ATSPI_ROLE_PUSH_BUTTON
  enabled_bit=256    # 1 << ATSPI_STATE_ENABLED
  problems=0
  checked=0
  while IFS=$'\t' read -r object name description; do
    checked=$((checked + 1))
    path=$(awk -F'\t' -v n="$name" '$2 == n { print $1; exit }' "$work/tree")
    if [ -z "$path" ]; then
      echo "$object: nothing named \"$name\"" >&2
      problems=$((problems + 1))
      continue
    fi
    found=$(property "$path" Description) || fail "Description of $path"
    role=$(call "$path" org.a11y.atspi.Accessible.GetRole | value) || fail "GetRole of $path"
    # ([uint32 low, high],): the first 32 state bits are enough here.
    states=$(call "$path" org.a11y.atspi.Accessible.GetState | sed -E 's/^\(\[(uint32 )?([0-9]+).*/\2/') ||
      fail "GetState of $path"
    if [ "$found" != "$description" ]; then
      echo "$object: \"$name\" is described as \"$found\", not \"$description\"" >&2
      problems=$((problems + 1))
    fi
    if [[ $object == *Button ]] && { [ "$role" != "$push_button" ] || ((!(states & enabled_bit))); }; then
      echo "$object: \"$name\" at $path has role $role and states $states, not an enabled push button" >&2
      problems=$((problems + 1))
    fi
  done < <("$texts")
  [ "$checked" -gt 0 ] || fail "$texts listed nothing"
  [ "$problems" -eq 0 ] || fail "$problems of $checked objects not as expected"
  echo "found all $checked objects with their names and descriptions"
fi

# GetAll, on the root and on the window: an answer of either kind, and the
# program still there to answer the next call.
for path in "$root" "${listed[0]}"; do
  for interface in org.a11y.atspi.Accessible org.a11y.atspi.Application; do
    call "$path" org.freedesktop.DBus.Properties.GetAll "$interface" >/dev/null 2>&1 || true
    kill -0 "$app_pid" 2>/dev/null || fail "GetAll of $interface at $path ended the program"
    property "$root" Name >/dev/null || fail "no answer after GetAll of $interface at $path"
  done
done
echo "GetAll answered without ending the program"

# Calls with arguments the bridge does not expect: short of one, of another
# type, one too many, a member the interface does not have, a cell the table
# does not have, and SetCurrentValue, which the bridge falls over. Each goes
# to the window and to the first object that serves the interface; each must
# be answered with an error, with the program still there. Then well-formed
# calls that must still be answered. dbus-send sends exactly what it is
# given.
window=${listed[0]}
malformed=(
  "Accessible GetChildAtIndex"
  "Accessible GetChildAtIndex string:0"
  "Accessible GetRole int32:0"
  "Accessible GetEverything"
  "Application GetLocale"
  "Component Contains int32:0 int32:0"
  "Component GetAccessibleAtPoint string:0 string:0 uint32:0"
  "Component GetExtents"
  "Component SetSize int32:1"
  "Action DoAction"
  "Action GetName uint32:0"
  "Text GetText int32:0"
  "Text GetTextAtOffset int32:0"
  "Text SetSelection int32:0 int32:0"
  "EditableText InsertText int32:0 string:x"
  "EditableText SetTextContents"
  "Table GetAccessibleAt int32:0"
  "Table GetRowExtentAt int32:-1 int32:-1"
  "Table GetColumnExtentAt int32:1000 int32:0"
  "Table IsSelected int32:0 int32:1000"
  "Table GetRowColumnExtentsAtIndex int32:-1"
  "Table GetRowColumnExtentsAtIndex int32:1000000"
  "Value SetCurrentValue double:1"
  "Properties Get string:org.a11y.atspi.Accessible"
  "Properties Get"
  "Properties Set string:org.a11y.atspi.Value string:CurrentValue"
  "Properties GetAll string:org.a11y.atspi.Accessible"
)
wellFormed=(
  "Accessible GetChildAtIndex int32:0"
  "Component GetExtents uint32:0"
  "Table GetRowExtentAt int32:0 int32:0"
  "Properties Set string:org.a11y.atspi.Value string:CurrentValue variant:double:1"
)
send() {
  local interface=org.a11y.atspi.$2
  if [ "$2" = Properties ]; then
    interface=org.freedesktop.DBus.Properties
  fi
  dbus-send --bus="$a11y" --print-reply --reply-timeout=60000 --dest="$app" "$1" "$interface.$3" "${@:4}" \
    >"$work/reply" 2>&1
}
sent=0
for entry in "${malformed[@]}"; do
  read -r -a fields <<<"$entry"
  for path in "$window" "${serving[${fields[0]}]:-}"; do
    [ -n "$path" ] || continue
    sent=$((sent + 1))
    if send "$path" "${fields[@]}"; then
      fail "$entry at $path was answered: $(cat "$work/reply")"
    fi
    kill -0 "$app_pid" 2>/dev/null || fail "$entry at $path ended the program"
    grep -q "^Error org\.freedesktop\.DBus\.Error\." "$work/reply" || fail "$entry at $path: $(cat "$work/reply")"
  done
done
for entry in "${wellFormed[@]}"; do
  read -r -a fields <<<"$entry"
  path=${serving[${fields[0]}]:-}
  [ "${fields[0]}" = Properties ] && path=${serving[Value]:-}
  [ -n "$path" ] || continue
  sent=$((sent + 1))
  send "$path" "${fields[@]}" || fail "$entry at $path: $(cat "$work/reply")"
done
property "$root" Name >/dev/null || fail "no answer after the malformed calls"
echo "answered $sent calls with unexpected arguments or well formed, the program still there"
