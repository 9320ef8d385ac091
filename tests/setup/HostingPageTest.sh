#!/usr/bin/env bash
# Follows every block of commands under "More than one machine" in docs/hosting.md, in the page's order, each on the
# machine that its first line names: the database's, a web server's and two broker nodes', each a network namespace
# with an /etc, /var and /run of its own, all on one bridge of a range that exists only inside them. Then a player's
# machine checks that the web server answers, and that a record written through one node is read through the other.
# A step that the page leaves out shows as the check that fails. Needs root, and the packages that the page installs;
# without them it says so, and ends with 77, which ctest counts as skipped.
#   HostingPageTest.sh REPOSITORY SERVER-PROGRAM
set -euo pipefail
repository=$(readlink -f "$1")
server=$(readlink -f "$2")
page=$repository/docs/hosting.md

skip() {
    echo "Skipped: $*"
    exit 77
}
[ "$(id -u)" = 0 ] || skip "it takes root to make network namespaces"
for tool in ip nsenter unshare openssl python3; do
    command -v "$tool" >/dev/null || skip "there is no $tool here"
done
for package in ejabberd erlang-p1-mysql mariadb-server mariadb-client; do
    dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q ' installed$' ||
        skip "$package is not installed (packages-soak.txt lists it)"
done

scratch=$(mktemp -d)
prefix=glimmerfold-page-$$-
# The page's 10.0.0.0/24 becomes this one.
range=10.213.1.
declare -A host=([database]=5 [web]=3 [node1]=1 [node2]=2 [player]=9) holder=()
password=$(openssl rand -hex 16)

finish() {
    for machine in "${!host[@]}"; do
        pids=$(ip netns pids "$prefix$machine" 2>/dev/null || true)
        [ -z "$pids" ] || kill -9 $pids 2>/dev/null || true
        ip netns delete "$prefix$machine" 2>/dev/null || true
    done
    ip netns delete "${prefix}bridge" 2>/dev/null || true
    # The holders' mounts went with their namespaces.
    rm -rf "$scratch"
}
trap finish EXIT

# With what each machine logged.
fail() {
    echo "FAILED: $*"
    for log in "$scratch"/*/var/upper/log/{ejabberd/*.log,mariadbd.log}; do
        [ -f "$log" ] && printf -- '--- %s\n%s\n' "${log#"$scratch"/}" "$(tail -n 20 "$log")"
    done
    exit 1
}

# Namespaces that a killed run of this script left: their names hold its id.
for old in $(ip netns list | sed -n 's/^\(glimmerfold-page-\([0-9]*\)-[^ ]*\).*/\1 \2/p' | tr ' ' ':'); do
    kill -0 "${old#*:}" 2>/dev/null || ip netns delete "${old%:*}"
done

# Stand-ins for what a machine of its own has: the service manager, and a person at the keyboard.
mkdir -p "$scratch/tools"
cat >"$scratch/tools/apt-get" <<'EOF'
#!/bin/sh
# Installs nothing: what the page installs is on this machine already, or the test was skipped.
[ "$1" = install ] || exit 0
shift
for package in "$@"; do
    case $package in -*) continue ;; esac
    dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q ' installed$' || {
        echo "E: $package is not installed" >&2
        exit 100
    }
done
EOF
cat >"$scratch/tools/systemctl" <<'EOF'
#!/bin/sh
# As Debian's units do, with ejabberdctl and mariadbd in the place of systemd.
set -e
action=$1 service=$2
case $service in
ejabberd)
    case $action in
    stop) ejabberdctl stop >/dev/null 2>&1 && ejabberdctl stopped || true ;;
    start | restart)
        [ "$action" = start ] || "$0" stop ejabberd
        install -d -o ejabberd -g ejabberd /run/ejabberd
        ejabberdctl start
        ejabberdctl started
        ;;
    esac
    ;;
mariadb)
    if [ -f /run/mysqld/mysqld.pid ]; then
        pid=$(cat /run/mysqld/mysqld.pid)
        kill "$pid"
        while kill -0 "$pid" 2>/dev/null; do sleep 0.1; done
    fi
    [ "$action" = stop ] && exit 0
    install -d -o mysql -g mysql /run/mysqld
    setsid /usr/sbin/mariadbd --user=mysql --pid-file=/run/mysqld/mysqld.pid </dev/null >>/var/log/mariadbd.log 2>&1 &
    for _ in $(seq 300); do
        mariadb-admin ping >/dev/null 2>&1 && exit 0
        sleep 0.1
    done
    echo "mariadbd did not start" >&2
    exit 1
    ;;
esac
EOF
# Types the database user's password where a bare -p asks for it.
cat >"$scratch/tools/mariadb" <<EOF
#!/bin/sh
for argument in "\$@"; do
    shift
    [ "\$argument" = -p ] && argument=-p$password
    set -- "\$@" "\$argument"
done
exec /usr/bin/mariadb "\$@"
EOF
chmod +x "$scratch/tools/"*

# The machines, on one bridge. Each has a process that holds its own mounts, and its own copy of the repository: the
# repository's broker folder, and a server-data folder of its own. ./serve is the server built already.
ip netns add "${prefix}bridge"
ip -n "${prefix}bridge" link add bridge type bridge
ip -n "${prefix}bridge" link set bridge up
for machine in "${!host[@]}"; do
    ns=$prefix$machine root=$scratch/$machine
    ip netns add "$ns"
    ip -n "$ns" link set lo up
    ip -n "${prefix}bridge" link add "port$machine" type veth peer name eth0 netns "$ns"
    ip -n "${prefix}bridge" link set "port$machine" master bridge up
    ip -n "$ns" addr add "$range${host[$machine]}/24" dev eth0
    ip -n "$ns" link set eth0 up
    mkdir -p "$root/repo/server-data"
    ln -s "$repository/broker" "$root/repo/broker"
    printf '#!/bin/sh\nGLIMMERFOLD_SERVER_DATA=%s/repo/server-data exec %s --with-broker --join-line "$@"\n' \
        "$root" "$server" >"$root/repo/serve"
    chmod +x "$root/repo/serve"
    mounts=""
    for folder in etc var run; do
        mkdir -p "$root/$folder/upper" "$root/$folder/work"
        mounts+="mount -t overlay overlay -o lowerdir=/$folder,upperdir=$root/$folder/upper,workdir=$root/$folder/work /$folder && "
    done
    ip netns exec "$ns" unshare --mount --propagation private sh -c "$mounts exec sleep infinity" </dev/null &
    holder[$machine]=$!
    disown
done
sleep 1
for machine in "${!host[@]}"; do kill -0 "${holder[$machine]}" || fail "the machine $machine could not be made"; done

# Runs a script on a machine, from its copy of the repository.
on() {
    nsenter -t "${holder[$1]}" -m -n -- env PATH="$scratch/tools:$PATH" bash -c "cd '$scratch/$1/repo' && $2"
}

# The page's blocks, each a file: its first line names the machine.
awk -v folder="$scratch" '/^## More than one machine/ { inside = 1; next } /^## / { inside = 0 }
    inside && /^```/ { block = !block; if (block) file = sprintf("%s/block%02d", folder, ++n); next }
    inside && block { print > file }' "$page"
blocks=$(ls "$scratch"/block* 2>/dev/null || true)
[ -n "$blocks" ] || fail "the page has no commands under \"More than one machine\""

copied_password="" copied_cookie="" followed=0
for block in $blocks; do
    header=$(head -n 1 "$block")
    case $header in
    "# On the database's machine"*) machines=database ;;
    "# On each web server's machine"*) machines=web ;;
    "# On each node"*) machines="node1 node2" ;;
    "# On the first node"*) machines=node1 ;;
    "# On each other node"*) machines=node2 ;;
    *) continue ;;
    esac
    for machine in $machines; do
        script=$(sed -e "s/\\bPASSWORD\\b/$password/g" "$block")
        # "with its own address in the place of 10.0.0.1"
        own=$(sed -n 's/.*in the place of \([0-9.]*\).*/\1/p' <<<"$header")
        [ -z "$own" ] || script=${script//$own/10.0.0.${host[$machine]}}
        script=${script//10.0.0./$range}
        # What the page asks for in words: a node takes the web servers' broker password, and the nodes after the
        # first take its cookie.
        if [[ $machine == node* && -z $copied_password ]]; then
            [ -s "$scratch/web/repo/server-data/brokerpassword" ] || fail "no web server has drawn a broker password"
            for node in node1 node2; do cp "$scratch/web/repo/server-data/brokerpassword" "$scratch/$node/repo/server-data/"; done
            copied_password=yes
        fi
        if [[ $machine == node2 && $header == "# On each other node"* && -z $copied_cookie ]]; then
            on node1 'cat /var/lib/ejabberd/.erlang.cookie' >"$scratch/cookie" || fail "the first node has no cookie"
            on node2 "install -o ejabberd -g ejabberd -m 400 '$scratch/cookie' /var/lib/ejabberd/.erlang.cookie"
            copied_cookie=yes
        fi
        echo "--- $machine: $header"
        followed=$((followed + 1))
        if [ "$machine" = web ]; then
            # The server runs on; it is ready once it has its database.
            on web "$script" >"$scratch/web.log" 2>&1 &
            disown
            for _ in $(seq 600); do
                grep -q '^Listening on' "$scratch/web.log" && break
                sleep 0.1
            done
            grep -q '^Listening on' "$scratch/web.log" || fail "the web server did not start: $(cat "$scratch/web.log")"
        else
            on "$machine" "set -e
$script" || fail "a step failed on $machine"
        fi
    done
done

# What a player's machine sees.
backlog=$(sed -n 's/^ *backlog: *//p' "$repository/broker/ejabberd/glimmerfold.yml")
[ "$followed" -gt 0 ] || fail "no block of commands under \"More than one machine\" names the machine it runs on"
answer=$(on player "exec 3<>/dev/tcp/${range}3/8470 && printf 'GET /getdate.php HTTP/1.0\r\n\r\n' >&3 && cat <&3") ||
    fail "the web server did not answer"
[[ $answer =~ [0-9]{4}-[0-9]{2}-[0-9]{2}\ [0-9:]{8}$ ]] || fail "the web server answered this for the date: $answer"
for node in node1 node2; do
    members=$(on "$node" 'ejabberdctl list_cluster')
    for name in "ejabberd@${range}1" "ejabberd@${range}2"; do
        grep -q "$name" <<<"$members" || fail "$node names the cluster's members as: $members"
    done
    on "$node" 'ss -Hltn sport = :1883' | grep -q "^LISTEN 0 *$backlog " || fail "$node does not queue $backlog players"
done
broker_password=$(cat "$scratch/web/repo/server-data/brokerpassword")
on player "python3 - ${range}1 ${range}2 $broker_password" <<'EOF' || fail "a record did not cross the cluster"
# Ann writes her chat line through the first node; Bob, who comes later through the second, reads it.
import socket, struct, sys

first, second, password = sys.argv[1:]

def text(value):
    return struct.pack(">H", len(value)) + value.encode()

def packet(kind, body):
    size, length = len(body), b""
    while True:
        length += bytes([(size & 0x7F) | (0x80 if size > 0x7F else 0)])
        size >>= 7
        if not size:
            return bytes([kind]) + length + body

def read(connection):
    kind, size, shift = connection.recv(1)[0], 0, 0
    while True:
        byte = connection.recv(1)[0]
        size |= (byte & 0x7F) << shift
        shift += 7
        if byte < 0x80:
            break
    body = b""
    while len(body) < size:
        body += connection.recv(size - len(body))
    return kind >> 4, body

def connect(address, user):
    connection = socket.create_connection((address, 1883), timeout=20)
    connection.sendall(packet(0x10, text("MQTT") + bytes([5, 0xC2, 0, 60, 0]) + text(user) + text(user) + text(password)))
    kind, body = read(connection)
    assert kind == 2 and body[1] == 0, f"{address} refused {user}: {body!r}"
    return connection

ann = connect(first, "ann")
ann.sendall(packet(0x33, text("chatdata/ann") + struct.pack(">H", 1) + b"\0" + b'{"at":1}'))
assert read(ann)[0] == 4, "the first node did not take Ann's line"
bob = connect(second, "bob")
bob.sendall(packet(0x82, struct.pack(">H", 1) + b"\0" + text("chatdata/+") + b"\1"))
while True:
    kind, body = read(bob)
    if kind == 3:
        assert b'{"at":1}' in body, f"Bob read {body!r}"
        break
EOF
echo "1 passed, 0 failed"
