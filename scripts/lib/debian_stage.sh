# The plain test stage on another Debian release, in a fresh root of it
# (scripts/lib/debian_root.sh): the checkout as it stands is copied in and
# scripts/test --no-sanitize runs there as it would for a newcomer on that
# release (packages, format, build, every test); the release's own Debian
# package is made there, and then that package and this machine's are each
# installed into a fresh minimal root of the release with apt, and started.
# The stage's own files are in build-debian<N>/; its roots are in the cache,
# removed when they pass (kept, with nothing mounted, when they fail). Used by
# scripts/test --debian N, as any user: only the sessions in the roots run as
# root (scripts/lib/debian_session, through sudo when needed).

source "$repo_root/scripts/lib/debian_root.sh"
source "$repo_root/scripts/lib/windows_reader.sh"

# Fails, saying why, where the stage for release N cannot run:
# debian_stage_possible N
debian_stage_possible() {
  debian_release_name "$1" >/dev/null
  require_root "The Debian $1 stage makes and enters a Debian root (mmdebstrap, mount, chroot)." \
    "cd '$repo_root' && scripts/test --debian $1"
  # As root this is known now; else the session says so, through sudo.
  [ "$(id -u)" -ne 0 ] || debian_root_private_possible \
    || fail "The Debian $1 stage runs its roots in namespaces of their own; run it on the machine itself."
}

# Whether the images of the stage's roots for release N are in the cache, or
# are to be made first: debian_images_state N
debian_images_state() {
  local release tests minimal
  release=$(debian_release_name "$1")
  tests=$(debian_root_image_file "$release" tests "${run_packages[@]}" "${test_packages[@]}")
  minimal=$(debian_root_image_file "$release" minimal)
  if [ -f "$tests" ] && [ -f "$minimal" ]; then
    echo "its images are in the cache"
  else
    echo "its images are to be made first (mmdebstrap, about 2 GB, 5-12 minutes)"
  fi
}

# The stage's folder for release N: debian_build_dir N
debian_build_dir() {
  echo "$repo_root/build-debian$1"
}

# The files of the checkout as it stands, changes and new files included, as
# a tar archive, read as the user who runs the stage: debian_checkout_archive FILE
debian_checkout_archive() {
  (cd "$repo_root" && git ls-files -z --cached --others --exclude-standard \
    | while IFS= read -r -d '' file; do
      if [ -e "$file" ]; then printf '%s\0' "$file"; fi
    done | tar --null -T - -cf "$1") \
    || fail "Cannot make an archive of the checkout"
}

# Runs a job of the stage's root part (scripts/lib/debian_session) as root,
# with this user's cache: debian_session_as_root JOB args...
debian_session_as_root() {
  as_root env QELVARAN_DEBIAN_CACHE="$debian_root_cache" "$debian_session" "$@"
}

# In a session's root (as root): the checkout from CHECKOUT (an archive) in
# FOLDER of the root, with a git index of its own there so that the format
# check lists its files as here; scripts/test there; the release's package
# made and copied to OUTPUT, owned by OWNER (user:group):
#   debian_test_in_root ROOT RELEASE CHECKOUT OUTPUT OWNER [ctest options...]
debian_test_in_root() {
  local root=$1 release=$2 checkout=$3 output=$4 owner=$5 project=/home/project
  shift 5
  mkdir -p "$root$project"
  tar --no-same-owner -C "$root$project" -xf "$checkout" \
    || fail "Cannot copy the checkout into the root"
  debian_root_run "$root" "$project" sh -c 'git init -q && git add -A' \
    || fail "Cannot make a git index of the copy in the root"
  debian_root_run "$root" "$project" scripts/test --no-sanitize "$@" \
    || fail "scripts/test failed in the $release root"
  debian_root_run "$root" "$project" \
    cpack --config build-test/CPackConfig.cmake -G DEB -B build-test/package >/dev/null \
    || fail "CPack made no package in the $release root"
  cp "$root$project"/build-test/package/*.deb "$output" || fail "No package made in the $release root"
  chown "$owner" "$output"/*.deb
  windows_reader_walk "$root" "$project"
}

# In a session's minimal root (as root): installs PACKAGE with apt, its
# dependencies from the release's archive (the packages apt fetches kept in
# ARCHIVES, for the next run), and starts the program there, which must say
# that it finds no display:
#   debian_install_in_root ROOT RELEASE ARCHIVES PACKAGE DESCRIPTION
debian_install_in_root() {
  local root=$1 release=$2 archives=$3 package=$4 description=$5 name
  name=$(basename "$package")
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
  # A stage run as root before leaves files only root may remove.
  rm -rf "${folder:?}/$release" 2>/dev/null || as_root rm -rf "${folder:?}/$release"
  mkdir -p "$folder/$release"
  debian_checkout_archive "$folder/checkout.tar"

  start=$SECONDS
  debian_session_as_root tests "$release" "$folder/checkout.tar" "$folder/$release" \
    "$(id -u):$(id -g)" "$@"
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
