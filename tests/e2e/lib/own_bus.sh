# Sourced first by the scripts that meet a screen reader's services. The desktop's own bus, if
# there is one, is never touched: the program, the accessibility registry and the checks meet on a
# private one that ends with the script. What the accessibility services keep (turning
# accessibility on is stored as a desktop setting) goes to folders that end with it too.
if [[ -z ${E2E_OWN_BUS:-} ]]; then
  command -v dbus-run-session >/dev/null ||
    { echo "SKIP: dbus-run-session is not installed (scripts/setup.sh installs dbus)"; exit 77; }
  bus_home=$(mktemp -d)
  mkdir -p "$bus_home/config" "$bus_home/cache" "$bus_home/data" "$bus_home/runtime"
  chmod 700 "$bus_home/runtime"
  E2E_OWN_BUS=1 HOME="$bus_home" XDG_CONFIG_HOME="$bus_home/config" XDG_CACHE_HOME="$bus_home/cache" \
    XDG_DATA_HOME="$bus_home/data" XDG_RUNTIME_DIR="$bus_home/runtime" \
    dbus-run-session -- "$0" "$@"
  status=$?
  rm -rf "$bus_home"
  exit $status
fi

# Accessibility on, as a screen reader turns it on (org.a11y.Status IsEnabled). The first call
# starts the accessibility bus, which may take a while. Needs lib/session.sh's fail.
accessibility_on() {
  [[ -x /usr/libexec/at-spi-bus-launcher ]] ||
    { echo "SKIP: the accessibility bus is not installed (scripts/setup.sh installs at-spi2-core)"; exit 77; }
  for _ in $(seq 30); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
      org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
      variant:boolean:true >/dev/null 2>&1 && return 0
    sleep 1
  done
  fail "accessibility could not be turned on"
  return 1
}
