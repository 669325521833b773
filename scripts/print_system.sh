#!/usr/bin/env bash
# Sets up a print system for the printing test without a service manager:
#   print_system.sh start DIR   starts cupsd (when it is not running), adds a PDF
#                               queue as the default printer and sends its PDF
#                               files to DIR/out, and a second PDF queue,
#                               LumestaTestPDF2, whose files go to DIR/out/second
#   print_system.sh stop DIR    removes both queues, puts the PDF writer's
#                               settings back and stops the cupsd that start began
# DIR keeps the state between the two calls. Needs root (lpadmin, /etc/cups).
set -euo pipefail

queue=LumestaTestPDF
# The PDF writer reads cups-pdf-NAME.conf for a queue whose device is
# cups-pdf:/NAME, so the second queue has a folder of its own.
second_queue=LumestaTestPDF2
second_instance=lumesta-second
pdf_conf=/etc/cups/cups-pdf.conf
second_conf=/etc/cups/cups-pdf-$second_instance.conf
action=${1:-}
state=${2:-}
if [ -z "$action" ] || [ -z "$state" ]; then
  echo "usage: $0 start|stop DIR" >&2
  exit 2
fi
mkdir -p "$state"
state=$(cd "$state" && pwd)

scheduler_running() {
  [[ "$(lpstat -r 2>/dev/null || true)" == *"is running"* ]]
}

wait_for_scheduler() {
  for _ in $(seq 1 100); do
    if scheduler_running; then
      return 0
    fi
    sleep 0.1
  done
  echo "cupsd did not start" >&2
  return 1
}

# Writes the PDF writer's settings to file $2: every file into folder $1, each
# job's file named with its job id so that copies with the same title do not
# overwrite each other.
write_pdf_conf() {
  sed -e '/^[[:space:]]*Out[[:space:]]/d' -e '/^[[:space:]]*Label[[:space:]]/d' \
    "$state/cups-pdf.conf.saved" >"$2"
  printf 'Out %s\nLabel 1\n' "$1" >>"$2"
}

case "$action" in
  start)
    if ! scheduler_running; then
      /usr/sbin/cupsd -f >"$state/cupsd.log" 2>&1 &
      echo $! >"$state/cupsd.pid"
      wait_for_scheduler
    fi
    mkdir -p "$state/out"
    chmod 0777 "$state/out"
    if [ ! -f "$state/cups-pdf.conf.saved" ]; then
      cp "$pdf_conf" "$state/cups-pdf.conf.saved"
    fi
    write_pdf_conf "$state/out" "$pdf_conf"
    mkdir -p "$state/out/second"
    chmod 0777 "$state/out/second"
    write_pdf_conf "$state/out/second" "$second_conf"
    { lpstat -d 2>/dev/null || true; } | sed -n 's/^system default destination: //p' >"$state/old-default"
    lpadmin -p "$queue" -E -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd
    lpadmin -p "$second_queue" -E -v "cups-pdf:/$second_instance" -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd
    lpadmin -d "$queue"
    echo "print system ready: queue $queue, PDF files in $state/out;" \
      "queue $second_queue, PDF files in $state/out/second"
    ;;
  stop)
    lpadmin -x "$queue" 2>/dev/null || true
    lpadmin -x "$second_queue" 2>/dev/null || true
    rm -f "$second_conf"
    old_default=$(cat "$state/old-default" 2>/dev/null || true)
    if [ -n "$old_default" ]; then
      lpadmin -d "$old_default" 2>/dev/null || true
    fi
    if [ -f "$state/cups-pdf.conf.saved" ]; then
      cp "$state/cups-pdf.conf.saved" "$pdf_conf"
      rm -f "$state/cups-pdf.conf.saved"
    fi
    if [ -f "$state/cupsd.pid" ]; then
      pid=$(cat "$state/cupsd.pid")
      kill "$pid" 2>/dev/null || true
      for _ in $(seq 1 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
      done
      rm -f "$state/cupsd.pid"
    fi
    ;;
  *)
    echo "usage: $0 start|stop DIR" >&2
    exit 2
    ;;
esac
