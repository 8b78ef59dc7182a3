# The plain test stage on another Debian release, in a fresh root of it
# (scripts/lib/debian_root.sh): the checkout as it stands is copied in and
# scripts/test --no-sanitize runs there as it would for a newcomer on that
# release (packages, format, build, every test); the release's own Debian
# package is made there, and then that package and this machine's are each
# installed into a fresh minimal root of the release with apt, and started.
# Everything of the stage is in build-debian<N>/, and its roots are removed
# when it passes (kept, unmounted, when it fails). Used by scripts/test
# --debian N; needs root.

source "$repo_root/scripts/lib/debian_root.sh"
source "$repo_root/scripts/lib/windows_reader.sh"

# Fails, saying why, where the stage for release N cannot run:
# debian_stage_possible N
debian_stage_possible() {
  debian_release_name "$1" >/dev/null
  [ "$(id -u)" -eq 0 ] || fail "The Debian $1 stage makes and enters a Debian root" \
    "(mmdebstrap, mount, chroot) and so runs as root: sudo scripts/test --debian $1"
}

# The stage's folder for release N: debian_build_dir N
debian_build_dir() {
  echo "$repo_root/build-debian$1"
}

# The files of the checkout as it stands, changes and new files included,
# copied into FOLDER of the root, with a git index of their own there so that
# the format check lists them as here: debian_copy_checkout ROOT FOLDER
debian_copy_checkout() {
  local root=$1 folder=$2
  mkdir -p "$root$folder"
  (cd "$repo_root" && git ls-files -z --cached --others --exclude-standard \
    | while IFS= read -r -d '' file; do
      if [ -e "$file" ]; then printf '%s\0' "$file"; fi
    done | tar --null -T - -cf -) | tar --no-same-owner -C "$root$folder" -xf - \
    || fail "Cannot copy the checkout into the root"
  debian_root_run "$root" "$folder" sh -c 'git init -q && git add -A' \
    || fail "Cannot make a git index of the copy in the root"
}

# Builds and tests in a fresh root of the release, makes the release's
# package there and copies it to OUTPUT: debian_test_in_root RELEASE_NAME ROOT OUTPUT [ctest options...]
debian_test_in_root() {
  local release=$1 root=$2 output=$3 image project=/home/project
  shift 3
  image=$(debian_root_image "$release" tests "${run_packages[@]}" "${test_packages[@]}" \
    "${windows_reader_packages[@]}")
  (
    trap 'debian_root_leave "$root" keep' EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
    debian_root_enter "$image" "$root"
    debian_copy_checkout "$root" "$project"
    debian_root_run "$root" "$project" scripts/test --no-sanitize "$@" \
      || fail "scripts/test failed in the $release root (kept in $root)"
    debian_root_run "$root" "$project" \
      cpack --config build-test/CPackConfig.cmake -G DEB -B build-test/package >/dev/null \
      || fail "CPack made no package in the $release root"
    cp "$root$project"/build-test/package/*.deb "$output" || fail "No package made in the $release root"
    windows_reader_walk "$root" "$project"
    debian_root_leave "$root"
  )
}

# Installs a package into a fresh minimal root of the release with apt, its
# dependencies from the release's archive, and starts the program there, which
# must say that it finds no display:
#   debian_install_in_root RELEASE_NAME ROOT PACKAGE DESCRIPTION
debian_install_in_root() {
  local release=$1 root=$2 package=$3 description=$4 image archives name
  name=$(basename "$package")
  image=$(debian_root_image "$release" minimal)
  # The packages apt fetches are kept beside the image, for the next run.
  archives="${image%.tar}.archives"
  mkdir -p "$archives/partial"
  (
    trap 'debian_root_leave "$root" keep' EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
    debian_root_enter "$image" "$root"
    mount --bind "$archives" "$root/var/cache/apt/archives" \
      || fail "Cannot bind the package cache into $root"
    cp "$package" "$root/tmp/$name"
    # The image's package lists are as old as the image; only when a package
    # is gone from the mirror since are they read again.
    local install="apt-get install -y -q --no-install-recommends ./$name"
    debian_root_run "$root" /tmp sh -c "export DEBIAN_FRONTEND=noninteractive
      { $install || { apt-get update -q && $install; }; } >/tmp/install.log 2>&1" \
      || { tail -n 30 "$root/tmp/install.log" >&2; fail "apt cannot install $description on $release"; }
    say "Installed $description on $release: $(debian_root_run "$root" /tmp \
      dpkg-query -W -f='${Package} ${Version} ${Status}; Depends: ${Depends}' qelvaran)"
    local status=0 said
    said=$(debian_root_run "$root" /tmp qelvaran 2>&1) || status=$?
    [ "$status" -eq 1 ] && [[ $said == *"no graphical display was found"* ]] \
      || fail "$description is installed on $release, but the program does not start there" \
        "(status $status): $said"
    say "It starts there and says that it finds no display (status 1), as it should"
    debian_root_leave "$root"
  )
}

# The whole stage, each part's time said at the end:
#   debian_stage N HOST_PACKAGE [ctest options...]
debian_stage() {
  local number=$1 host_package=$2 release folder start summary times=() package
  shift 2
  debian_stage_possible "$number"
  release=$(debian_release_name "$number")
  folder=$(debian_build_dir "$number")
  ensure_packages "${debian_root_packages[@]}"
  rm -rf "${folder:?}/$release"
  mkdir -p "$folder/$release"

  start=$SECONDS
  debian_test_in_root "$release" "$folder/root" "$folder/$release" "$@"
  times+=("build and tests in the root $((SECONDS - start)) s")
  package=$(ls "$folder/$release"/*.deb)
  start=$SECONDS
  debian_install_in_root "$release" "$folder/install-root" "$package" "its own package"
  debian_install_in_root "$release" "$folder/install-root" "$host_package" \
    "this machine's ($(host_release_name)) package"
  times+=("the two packages installed $((SECONDS - start)) s")
  summary=$(printf '%s, ' "${times[@]}")
  say "Debian $number stage: ${summary%, }"
  ls -l "$package" >&2
}
