# One boot of the emulated 32-bit guest (scripts/lib/win32_guest.sh) for one
# job. How it is booted is not part of the image's key: it changes nothing in
# the image.
# Two processors each where the machine has cores to spare for both guests
# beside the host's steps; one on a smaller machine, where a guest's second
# processor, emulated by a thread that waits for a core, mostly spins: on two
# cores, Debian 12's guest ran its tests in 370 s with one, 647 s with two.
GUEST_SMP="${GUEST_SMP:-$(($(nproc) >= 8 ? 2 : 1))}"
GUEST_MEMORY="${GUEST_MEMORY:-3072}"
source "$(dirname "${BASH_SOURCE[0]}")/made.sh"

# Boots the guest once on DISK with the job in JOB_DIR (an executable "run"
# and its files); what the job writes to out/ lands in OUT_DIR. The console
# goes to LOG, which is kept.
# Usage: boot_guest IMAGE_DIR DISK JOB_DIR OUT_DIR LOG LIMIT_SECONDS NAME
boot_guest() {
    local image_dir="$1" disk="$2" job_dir="$3" out_dir="$4" log="$5" limit="$6" name="$7"
    local work format status=0
    # Beside the disk, not in /tmp, which may be memory: the results disk is
    # 1 GiB, sparse until the guest writes it.
    make_scratch work "$(dirname "$disk")"
    tar -cf "$work/job.tar" -C "$job_dir" .
    truncate -s 1G "$work/results.raw"
    format=raw
    [[ "$disk" == *.qcow2 ]] && format=qcow2
    local boot=(qemu-system-x86_64 -accel tcg,thread=multi -cpu max,-smap
        -smp "$GUEST_SMP" -m "$GUEST_MEMORY"
        -display none -no-reboot -monitor none -serial stdio -nic none
        -kernel "$image_dir/vmlinuz" -initrd "$image_dir/initrd.img"
        -append "root=/dev/vda rw init=/sbin/guest-init console=ttyS0 quiet loglevel=3 panic=1"
        -drive "file=$disk,if=virtio,format=$format,cache=unsafe"
        -drive "file=$work/job.tar,if=virtio,format=raw,readonly=on"
        -drive "file=$work/results.raw,if=virtio,format=raw")
    run_step --limit "$limit" --log "$log" "$name" "${boot[@]}" || status=$?
    # Debian 13's kernel, emulated with two processors, now and then panics
    # as it starts (an int3 while it patches its own code, before user space
    # is up; 1 boot in about 10 here): that boot ran nothing, so it is booted
    # once more.
    if ! grep -q '^guest: user space up' "$log" && grep -q 'Kernel panic' "$log"; then
        echo "warning: the guest's kernel panicked before user space was up ($log);" \
            "booting it once more" >&2
        mv "$log" "$log.panicked"
        status=0
        run_step --limit "$limit" --log "$log" "$name, booted again" "${boot[@]}" || status=$?
    fi
    mkdir -p "$out_dir"
    if ! tar -xf "$work/results.raw" -C "$out_dir" 2>/dev/null; then
        echo "error: the guest wrote no results; its console log: $log" >&2
        status=1
    fi
    remove_made "$work"
    if [[ $status -eq 0 && "$(cat "$out_dir/status" 2>/dev/null)" != 0 ]]; then
        status=1
    fi
    [[ $status -eq 0 ]] || echo "the guest's console log: $log" >&2
    return "$status"
}
