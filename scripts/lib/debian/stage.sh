# SPDX-FileCopyrightText: 2026 The Qelvaran developers
#
# SPDX-License-Identifier: MIT

# Runs as the user who runs scripts/test (any user): the Debian stage, the
# plain test stage on another Debian release in a fresh root of it. The
# checkout as it stands is copied in and scripts/test --no-sanitize runs there
# as it would for a newcomer on that release (packages, format, build, every
# test); the release's own Debian package is made there, and then that package
# and this machine's are each installed into a fresh minimal root of the
# release with apt, and started. The stage's own files are in build-debian<N>/;
# its roots are in the cache, removed when they pass (kept, with nothing
# mounted, when they fail). Used by scripts/test --debian N.
#
# Whatever needs root (making the images, entering the roots) is the root
# side's: this file starts scripts/lib/debian/session, through sudo when
# needed, and shares only names with it (scripts/lib/debian/images.sh).

source "$repo_root/scripts/lib/debian/images.sh"
source "$repo_root/scripts/lib/bom_schema.sh"

# Fails, saying why, where the stage for release N cannot run:
# debian_stage_possible N
debian_stage_possible() {
  debian_release_name "$1" >/dev/null
  require_root "The Debian $1 stage makes and enters a Debian root (mmdebstrap, mount, chroot)." \
    "cd '$repo_root' && scripts/test --debian $1"
  # As root this is known now; else the session says so, through sudo.
  [ "$(id -u)" -ne 0 ] || "$debian_session" check \
    || fail "The Debian $1 stage runs its roots in namespaces of their own; run it on the machine itself."
}

# Whether both images of the stage's roots for release N are in the cache:
# debian_images_cached N
debian_images_cached() {
  local release
  release=$(debian_release_name "$1")
  [ -f "$(debian_root_image_file "$release" tests)" ] \
    && [ -f "$(debian_root_image_file "$release" minimal)" ]
}

# Whether the images of the stage's roots for release N are in the cache, or
# are to be made first: debian_images_state N
debian_images_state() {
  if debian_images_cached "$1"; then
    echo "its images are in the cache"
  elif debian_images_early_possible; then
    echo "its images are to be made first (mmdebstrap, about 2 GB, 5-12 minutes), beside the other stages"
  else
    echo "its images are to be made first (mmdebstrap, about 2 GB, 5-12 minutes)"
  fi
}

# Making the images is mostly downloading, and the stages before this one
# mostly compile: the images are made beside them, in the background, where
# root can be had without asking (as root, or through sudo with nothing to
# ask; a password prompt in the background would be lost in the output).
debian_images_early_possible() {
  [ "$(id -u)" -eq 0 ] || sudo -n true 2>/dev/null
}

# Starts making the images of release N's roots in the background when they
# are not in the cache and root can be had without asking; the stage joins it
# (debian_images_join N). Its output goes to build-debian<N>/images.log.
declare -gA debian_images_jobs=()
debian_images_start() {
  local number=$1 folder
  if debian_images_cached "$number" || ! debian_images_early_possible; then
    return 0
  fi
  folder=$(debian_build_dir "$number")
  mkdir -p "$folder"
  say "Making the Debian $number images in the background, beside the other stages" \
    "(its output in $folder/images.log)"
  debian_session_as_root images "$(debian_release_name "$number")" >"$folder/images.log" 2>&1 &
  debian_images_jobs[$number]=$!
}

# Waits for the images started by debian_images_start N, and says what came of
# it. A failure there is the stage's to report: it makes the images again,
# and fails saying why.
debian_images_join() {
  local number=$1 pid=${debian_images_jobs[$1]:-} status=0 start=$SECONDS
  [ -n "$pid" ] || return 0
  wait "$pid" || status=$?
  unset "debian_images_jobs[$number]"
  say "The Debian $number images, made beside the other stages (waited $((SECONDS - start)) s," \
    "status $status):"
  sed 's/^/  /' "$(debian_build_dir "$number")/images.log" >&2
}

# The stage's folder for release N: debian_build_dir N
debian_build_dir() {
  echo "$repo_root/build-debian$1"
}

# Runs a job of the root side (scripts/lib/debian/session) as root, with this
# user's cache: debian_session_as_root JOB args...
debian_session_as_root() {
  # The cache is made by its user, so that root never makes it (nor the
  # folder above it, which the Windows toolkit's cache shares).
  mkdir -p "$debian_root_cache" || fail "Cannot make the cache $debian_root_cache"
  as_root env QELVARAN_DEBIAN_CACHE="$debian_root_cache" "$debian_session" "$@"
}

# The whole stage, each part's time said at the end. WINDOWS_MSI is the
# installer the Windows stage made in this run, for the Windows reader's walk
# in the root; empty when that stage did not run, and the walk is skipped:
#   debian_stage N HOST_PACKAGE WINDOWS_MSI [ctest options...]
debian_stage() {
  local number=$1 host_package=$2 msi=$3 release folder start summary times=() package schemas
  shift 3
  debian_stage_possible "$number"
  release=$(debian_release_name "$number")
  folder=$(debian_build_dir "$number")
  ensure_packages "${debian_root_packages[@]}"
  debian_images_join "$number"
  # A stage run as root before leaves files only root may remove.
  rm -rf "${folder:?}/$release" 2>/dev/null || as_root rm -rf "${folder:?}/$release"
  mkdir -p "$folder/$release"
  checkout_archive >"$folder/checkout.tar"
  # The schemas the bill of materials is checked against, from this user's
  # cache: the root fetches nothing.
  schemas=$(bom_schemas) || fail "CycloneDX's schemas could not be had (scripts/lib/bom_schema.sh)"

  start=$SECONDS
  debian_session_as_root tests "$release" "$folder/checkout.tar" "$folder/$release" \
    "$(id -u):$(id -g)" "$msi" "$schemas" "$@"
  times+=("build and tests in the root $((SECONDS - start)) s")
  rm -f "$folder/checkout.tar"
  package=$(ls "$folder/$release"/*.deb)
  start=$SECONDS
  debian_session_as_root install "$release" "$package" "its own package"
  debian_session_as_root install "$release" "$host_package" \
    "this machine's ($(host_release_name)) package"
  times+=("the two packages installed $((SECONDS - start)) s")
  summary=$(printf '%s, ' "${times[@]}")
  say "Debian $number stage: ${summary%, }"
  ls -l "$package" >&2
}
